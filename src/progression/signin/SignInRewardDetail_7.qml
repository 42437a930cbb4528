import QtQuick

// What a day or extra gives, told in words.
Dialog {
    id: root

    Picture { visible: root.ui.objTalent?.active ?? false; sprite: "ui/talent"; width: 80; height: 80; anchors.horizontalCenter: parent.horizontalCenter }
    Label { ui: root.ui.objTalent?.txAmount_talent ?? null; visible: root.ui.objTalent?.active ?? false; width: parent.width }
    Picture { visible: root.ui.objDiamond?.active ?? false; sprite: "ui/diamond"; width: 80; height: 80; anchors.horizontalCenter: parent.horizontalCenter }
    Label { ui: root.ui.objDiamond?.txAmount ?? null; visible: root.ui.objDiamond?.active ?? false; width: parent.width }
    Picture { ui: root.ui.objFere?.iconFere ?? null; visible: root.ui.objFere?.active ?? false; round: true; width: 120; height: 120; anchors.horizontalCenter: parent.horizontalCenter }
    Label { ui: root.ui.objFere?.txFere ?? null; visible: root.ui.objFere?.active ?? false; width: parent.width }
    Picture { ui: root.ui.objHeirloom?.iconHeirloom ?? null; visible: root.ui.objHeirloom?.active ?? false; width: 110; height: 110; anchors.horizontalCenter: parent.horizontalCenter }
    Label { ui: root.ui.objHeirloom?.txHeirloomName ?? null; visible: root.ui.objHeirloom?.active ?? false; width: parent.width; horizontalAlignment: Text.AlignHCenter; font.bold: true }
    ProgressionStars { ui: root.ui.objHeirloom?.stars ?? null; visible: root.ui.objHeirloom?.active ?? false; anchors.horizontalCenter: parent.horizontalCenter }
    Label { ui: root.ui.txHeirloom; width: parent.width }
    Picture { visible: root.ui.objExtraReward?.active ?? false; sprite: "heirloom/box_gold"; width: 100; height: 100; anchors.horizontalCenter: parent.horizontalCenter }
    Label { ui: root.ui.objExtraReward?.txExtra ?? null; visible: root.ui.objExtraReward?.active ?? false; width: parent.width }
}
