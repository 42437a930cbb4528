import QtQuick

// The talent points that a life won.
Dialog {
    id: root

    Label { text: root.ui.tx_ui_pointsWon.text; anchors.horizontalCenter: parent.horizontalCenter }

    Label {
        ui: root.ui.txTitlePoiont
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.vermilion
        font.pixelSize: Theme.big
        font.bold: true
    }

    Column {
        width: parent.width
        spacing: Theme.gap
        visible: root.ui.objBtns.active
        Button { ui: root.ui.objBtns.objBtn_GetAtOnce; width: parent.width }
        VideoButton { ui: root.ui.objBtns.objBtn_AD; width: parent.width }
        // The count of videos left goes with the video's button.
        Label { ui: root.ui.objBtns.objBtn_AD.txSurplus; visible: (root.ui.objBtns.objBtn_AD.active ?? false) && (root.ui.objBtns.objBtn_AD.txSurplus.active ?? false); anchors.horizontalCenter: parent.horizontalCenter }
    }

    Button { ui: root.ui.objBtn_Close; tone: "paper"; anchors.horizontalCenter: parent.horizontalCenter }
}
