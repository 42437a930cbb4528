import QtQuick

// Scenario 2's luck: the life's luck, this year's luck filling its gourd, the bonus it brings next year,
// and the price of one more event.
Dialog {
    id: root

    Row {
        spacing: Theme.margin
        Column {
            Label { ui: root.ui.captionLuckAll; color: Theme.fadedInk; font.pixelSize: Theme.small }
            Label { ui: root.ui.txSumLuckAll; font.pixelSize: Theme.title; font.bold: true; color: Theme.vermilion }
        }
        Column {
            Label { ui: root.ui.captionLastYearMul; color: Theme.fadedInk; font.pixelSize: Theme.small }
            Label { ui: root.ui.txLastYearMul; font.pixelSize: Theme.title; font.bold: true; color: Theme.jade }
        }
    }

    Item {
        width: parent.width
        height: 120

        Picture {
            id: gourd
            width: 110
            height: 110
            sprite: "drama/s2"
            opacity: 0.35 + 0.65 * (root.ui.imgSmoke.alpha ?? 0)
        }
        Column {
            x: gourd.width + Theme.margin
            width: parent.width - x
            spacing: 6
            Label { ui: root.ui.captionYearLuck; color: Theme.fadedInk; font.pixelSize: Theme.small }
            Label { ui: root.ui.txCeng; font.pixelSize: Theme.big; font.bold: true; color: Theme.gold }
            ProgressBar { width: parent.width; value: root.ui.sdCent.value ?? 0; tone: Theme.gold }
        }
    }

    Label { ui: root.ui.txNextMul; width: parent.width }
    Label { ui: root.ui.txCost; width: parent.width; font.bold: true }
    Button { ui: root.ui.btnBuy; anchors.horizontalCenter: parent.horizontalCenter }
    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Button { ui: root.ui.btnTip; tone: "paper" }
        Button { ui: root.ui.btnRanklist; tone: "paper" }
    }
}
