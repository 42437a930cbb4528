import QtQuick

// A star raised: the heirloom before and after, and how its numbers grew.
Dialog {
    id: root

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap
        ProgressionHeirloomFace { ui: root.ui.before; size: 100 }
        Label { text: "→"; font.pixelSize: Theme.big; color: Theme.vermilion; anchors.verticalCenter: parent.verticalCenter }
        ProgressionHeirloomFace { ui: root.ui.after; size: 100 }
    }
    RichLabel { ui: root.ui.txDiscribe; width: parent.width }
}
