import QtQuick

// The reward box of the first three places: closed with its words, then open with what it held.
Dialog {
    id: root

    Label { ui: root.ui?.objTxContent?.txContent ?? null; width: root.cardWidth - 2 * Theme.margin; horizontalAlignment: Text.AlignHCenter }
    Picture { ui: root.ui?.imgBox ?? null; width: 160; height: 160 }
    Row {
        spacing: Theme.gap
        visible: root.ui?.objTalent?.active ?? false
        Picture { sprite: "ui/talent"; width: 64; height: 64 }
        Label { ui: root.ui?.objTalent?.txTalentNum ?? null; font.pixelSize: Theme.title; anchors.verticalCenter: parent.verticalCenter }
    }
    Row {
        spacing: Theme.gap
        visible: root.ui?.objDiamond?.active ?? false
        Picture { sprite: "ui/diamond"; width: 64; height: 64 }
        Label { ui: root.ui?.objDiamond?.txDiamondNum ?? null; font.pixelSize: Theme.title; anchors.verticalCenter: parent.verticalCenter }
    }
    Row {
        spacing: Theme.gap
        visible: root.ui?.objHeirloom?.active ?? false
        Picture { ui: root.ui?.objHeirloom?.iconReward_Heirloom ?? null; width: 96; height: 96 }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            Label { ui: root.ui?.objHeirloom?.txHeirloomName ?? null; font.bold: true }
            Picture { ui: root.ui?.objHeirloom?.starLv ?? null; width: 48; height: 48 }
        }
    }
    Button { ui: root.ui?.objOpenBtn ?? null; tone: "gold" }
}
