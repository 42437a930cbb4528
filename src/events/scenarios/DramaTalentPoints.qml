import QtQuick

// The talent points a scenario paid, with the video that adds twice as many again.
Dialog {
    id: root

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap
        Picture { sprite: "ui/talent"; width: 64; height: 64 }
        Label { ui: root.ui.txTitlePoiont; font.pixelSize: Theme.big; font.bold: true; color: Theme.vermilion; anchors.verticalCenter: parent.verticalCenter }
    }
    Column {
        visible: root.ui.objBtns.active
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        VideoButton { ui: root.ui.objBtns.objBtn_AD }
        // The count of videos left goes with the video's button.
        Label { ui: root.ui.objBtns.objBtn_AD.txSurplus; visible: (root.ui.objBtns.objBtn_AD.active ?? false) && (root.ui.objBtns.objBtn_AD.txSurplus.active ?? false); anchors.horizontalCenter: parent.horizontalCenter; color: Theme.fadedInk }
    }
    Button { ui: root.ui.objBtn_Close; tone: "jade"; anchors.horizontalCenter: parent.horizontalCenter }
    Button { ui: root.ui.btnBgBt; tone: "paper"; visible: root.ui.btnBgBt.interactable; anchors.horizontalCenter: parent.horizontalCenter }
}
