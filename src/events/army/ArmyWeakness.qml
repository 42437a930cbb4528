pragma ComponentBehavior: Bound
import QtQuick

// The land's troops it fears most, first to last.
Dialog {
    id: root

    Label { ui: root.ui.txTitle; width: parent.width; font.bold: true }
    Repeater {
        model: root.ui.tfContent.rows
        Row {
            id: row
            required property var modelData
            visible: row.modelData.active
            spacing: Theme.gap
            Label { ui: row.modelData.txIndex; color: Theme.vermilion; font.bold: true }
            Label { ui: row.modelData.txName }
        }
    }
}
