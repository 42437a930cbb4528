import QtQuick

// A borrowed heirloom for this life, at its top star: take it or not.
Dialog {
    id: root

    ProgressionHeirloomFace { ui: root.ui; size: 130; anchors.horizontalCenter: parent.horizontalCenter }
    Label { ui: root.ui.txContent; width: parent.width; lineHeight: 1.2 }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap
        Button { ui: root.ui.btnYes; tone: "gold" }
        Button { ui: root.ui.btnClose; tone: "paper" }
    }
}
