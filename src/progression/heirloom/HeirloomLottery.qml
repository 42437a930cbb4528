import QtQuick

// The boxes: the silver one for talent points (free once a day), the gold one for jade with its pity
// counter, and the box a video pays for.
Column {
    id: root

    required property var ui

    anchors.fill: parent
    anchors.margins: Theme.margin
    spacing: Theme.gap

    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter

        Card {
            width: 240
            Item {
                width: parent.width
                height: 150
                Picture { sprite: "heirloom/box_silver"; width: 140; height: 140; anchors.centerIn: parent }
                Rectangle { visible: root.ui.objRedPointFreeBox?.active ?? false; x: parent.width - 30; y: 4; width: Theme.dotSize; height: Theme.dotSize; radius: width / 2; color: Theme.dot }
            }
            Label { ui: root.ui.txFreeTime; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.fadedInk; font.pixelSize: Theme.leastText }
            CostButton { ui: root.ui.btnSilver; width: parent.width }
            Row {
                spacing: 4
                anchors.horizontalCenter: parent.horizontalCenter
                Picture { sprite: "ui/talent"; width: 26; height: 26 }
                Label { ui: root.ui.txSilverCost }
            }
            Button { ui: root.ui.btnRateSilver; tone: "paper"; anchors.horizontalCenter: parent.horizontalCenter }
        }
        Card {
            width: 240
            Item {
                width: parent.width
                height: 150
                Picture { sprite: "heirloom/box_gold"; width: 140; height: 140; anchors.centerIn: parent }
            }
            Label { ui: root.ui.txMustBingo; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.vermilion; font.pixelSize: Theme.leastText }
            CostButton { ui: root.ui.btnGold; width: parent.width }
            Row {
                spacing: 4
                anchors.horizontalCenter: parent.horizontalCenter
                Picture { sprite: "ui/diamond"; width: 26; height: 26 }
                Label { ui: root.ui.txGoldCost }
            }
            Button { ui: root.ui.btnRateGold; tone: "paper"; anchors.horizontalCenter: parent.horizontalCenter }
        }
    }
    Card {
        width: parent.width
        Row {
            spacing: Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter
            VideoButton { ui: root.ui.btnAd }
            Label { ui: root.ui.txADSurplus; anchors.verticalCenter: parent.verticalCenter }
            Label { ui: root.ui.txADCD; anchors.verticalCenter: parent.verticalCenter; color: Theme.fadedInk }
        }
    }
}
