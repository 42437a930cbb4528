pragma ComponentBehavior: Bound
import QtQuick

// The badges of single-round achievements, in colour once reached.
ArchivePage {
    id: root

    required property var ui

    Label { id: title; ui: root.ui.txTitle; font.pixelSize: Theme.title; color: Theme.vermilion }
    RowGrid {
        id: grid
        ui: root.ui.content
        y: title.height + Theme.gap
        width: root.areaWidth
        height: root.areaHeight - y
        columns: 4

        delegate: Tappable {
            id: badge
            required property var modelData
            ui: modelData?.btn ?? null
            width: grid.cellWidth
            height: grid.cellHeight
            Picture { ui: badge.modelData?.Img_Head ?? null; x: (parent.width - width) / 2; y: 4; width: 76; height: 76 }
            Label { ui: badge.modelData?.Text_Msg ?? null; y: 84; width: parent.width; horizontalAlignment: Text.AlignHCenter; shrink: true }
        }
    }
}
