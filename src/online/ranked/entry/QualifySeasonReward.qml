import QtQuick

// A page of the season's rewards: talent points, diamonds, an heirloom or the king medal.
Dialog {
    id: root

    title: root.ui?.tx_Reward_title?.text ?? ""

    Picture { ui: root.ui?.logoSeason_reward ?? null; width: 120; height: 120 }
    Label { ui: root.ui?.tx_Reward_seasonTitle ?? null; font.bold: true }
    Label { ui: root.ui?.objCongratulations ?? null; color: Theme.vermilion; font.pixelSize: Theme.title }
    Label { ui: root.ui?.tx_Reward_preWord ?? null; width: root.cardWidth - 2 * Theme.margin }
    Row {
        spacing: Theme.gap
        visible: root.ui?.objTalentPointReward?.active ?? false
        Picture { sprite: "ui/talent"; width: 64; height: 64 }
        Label { ui: root.ui?.objTalentPointReward?.txNum_talentPoint ?? null; font.pixelSize: Theme.title; anchors.verticalCenter: parent.verticalCenter }
    }
    Row {
        spacing: Theme.gap
        visible: root.ui?.objDiamondReward?.active ?? false
        Picture { sprite: "ui/diamond"; width: 64; height: 64 }
        Label { ui: root.ui?.objDiamondReward?.txNum_diamond ?? null; font.pixelSize: Theme.title; anchors.verticalCenter: parent.verticalCenter }
    }
    Row {
        spacing: Theme.gap
        visible: root.ui?.objHeirloomReward?.active ?? false
        Picture { ui: root.ui?.objHeirloomReward?.iconReward_Heirloom ?? null; width: 96; height: 96 }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            Label { ui: root.ui?.objHeirloomReward?.txHeirloomName ?? null; font.bold: true }
            Picture { ui: root.ui?.objHeirloomReward?.starLv ?? null; width: 48; height: 48 }
        }
    }
    Row {
        spacing: Theme.gap
        visible: root.ui?.objWangzheReward?.active ?? false
        Picture { ui: root.ui?.objWangzheReward?.iconReward_WangzheMedal ?? null; width: 96; height: 96 }
        Label { ui: root.ui?.objWangzheReward?.objWangzheName?.txWangzheName ?? null; font.pixelSize: Theme.title; anchors.verticalCenter: parent.verticalCenter }
    }
    Label { ui: root.ui?.tx_Reward_afterWord ?? null; width: root.cardWidth - 2 * Theme.margin }
    Button { ui: root.ui?.btn_Reward_ok ?? null; tone: "jade" }
}
