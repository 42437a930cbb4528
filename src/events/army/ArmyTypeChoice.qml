pragma ComponentBehavior: Bound
import QtQuick

// Picking up to three kinds of troops.
Dialog {
    id: root

    Grid {
        columns: 2
        spacing: Theme.gap
        Repeater {
            model: root.ui.tfContent.rows
            Tappable {
                id: kind
                required property var modelData
                ui: kind.modelData
                width: (root.cardWidth - 2 * Theme.margin - Theme.gap) / 2
                height: 64
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: kind.modelData.chosen ? "#f6e1c8" : Theme.paper
                    border.color: kind.modelData.chosen ? Theme.vermilion : Theme.edge
                    border.width: Theme.rule
                }
                Picture { ui: kind.modelData.icon; x: 8; y: 8; width: 48; height: 48 }
                Label { ui: kind.modelData.txName; x: 62; anchors.verticalCenter: parent.verticalCenter; width: parent.width - 70; shrink: true }
            }
        }
    }
    Button { ui: root.ui.btnOK; anchors.horizontalCenter: parent.horizontalCenter }
}
