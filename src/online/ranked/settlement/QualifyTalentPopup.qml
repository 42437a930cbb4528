import QtQuick

// The talent points of a ranked life, with the video that triples them while it is offered.
Dialog {
    id: root

    Row {
        spacing: Theme.gap
        Picture { sprite: "ui/talent"; width: 64; height: 64 }
        Label { ui: root.ui?.txTitlePoiont ?? null; font.pixelSize: Theme.big; anchors.verticalCenter: parent.verticalCenter }
    }
    Column {
        spacing: Theme.gap
        visible: root.ui?.objBtns?.active ?? false
        Row {
            spacing: Theme.gap
            VideoButton { ui: root.ui?.objBtns?.objBtn_AD ?? null }
            Label { ui: root.ui?.objBtns?.txSurplus ?? null; anchors.verticalCenter: parent.verticalCenter }
        }
        Button { ui: root.ui?.objBtns?.objBtn_Take ?? null; tone: "jade" }
    }
    Button { ui: root.ui?.objBtn_Close ?? null; tone: "paper" }
}
