import QtQuick

// A mission done: its badge, what it pays, and the claim, plain or doubled by a video.
Dialog {
    id: root

    title: root.ui?.Text_Name?.text ?? ""

    Picture { ui: root.ui.Img_FinshiedMissionIcon; width: 110; height: 110; anchors.horizontalCenter: parent.horizontalCenter }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        Picture { ui: root.ui.Img_AwardICon; width: 40; height: 40 }
        Label { ui: root.ui.text_Value; font.pixelSize: Theme.title; color: Theme.vermilion; anchors.verticalCenter: parent.verticalCenter }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap
        Button { ui: root.ui.btnGet; tone: "jade" }
        VideoButton { ui: root.ui.btnAD }
    }
}
