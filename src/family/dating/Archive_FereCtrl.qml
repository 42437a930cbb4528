pragma ComponentBehavior: Bound
import QtQuick

// The partner album of the archive: every partner's head, name and how often the hero married them,
// three a line, in shadow until married, with a padlock while still to be won; a married partner's head
// opens the partner's portrait, skill and voice.
ArchivePage {
    id: root

    required property var ui

    RowGrid {
        id: album
        ui: root.ui.ScrollView.content
        columns: 3
        width: root.areaWidth
        height: root.areaHeight

        delegate: Tappable {
            id: cell
            required property var modelData
            ui: cell.modelData
            width: album.cellWidth - 8
            height: album.cellHeight - 8

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: Theme.paper
                border.color: Theme.edge
                border.width: Theme.rule
            }
            Portrait {
                id: head
                ui: cell.modelData?.Img_Head ?? null
                width: 96
                height: 96
                y: 6
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Picture {
                visible: cell.modelData?.locked ?? false
                sprite: "ui/padlock"
                width: 40
                height: 40
                x: head.x + head.width - width + 4
                y: head.y + head.height - height + 2
            }
            Label {
                ui: cell.modelData?.Text_Name ?? null
                y: 106
                x: 4
                width: parent.width - 8
                horizontalAlignment: Text.AlignHCenter
                font.bold: true
                shrink: true
            }
            Label {
                ui: cell.modelData?.Text_MarriedCount ?? null
                y: 132
                x: 4
                width: parent.width - 8
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.small
                shrink: true
            }
        }
    }

    Panel { parent: root; ui: root.ui.Msg; view: "Archive_FereMsg" }
}
