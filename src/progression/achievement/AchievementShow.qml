pragma ComponentBehavior: Bound
import QtQuick

// Every achievement of the table: its badge, in colour once reached, its name and its target.
Dialog {
    id: root

    title: root.ui?.txTitle?.text ?? ""

    RowGrid {
        id: grid
        ui: root.ui.tfContent
        width: parent.width
        height: 560
        columns: 4

        delegate: Tappable {
            id: cell
            required property var modelData
            ui: modelData?.btn ?? null
            width: grid.cellWidth
            height: grid.cellHeight

            Picture { ui: cell.modelData?.icon ?? null; x: (parent.width - width) / 2; y: 4; width: 72; height: 72 }
            Label {
                ui: cell.modelData?.txName ?? null
                y: 80; width: parent.width
                horizontalAlignment: Text.AlignHCenter
                shrink: true
            }
        }
    }
}
