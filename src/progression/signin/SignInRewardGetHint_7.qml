import QtQuick

// A claimed reward.
Dialog {
    id: root

    title: root.ui?.txTitle?.text ?? ""

    Sparkle { id: burst; anchors.horizontalCenter: parent.horizontalCenter; tone: Theme.gold }
    Row {
        visible: root.ui.objTalent?.active ?? false
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        Picture { sprite: "ui/talent"; width: 56; height: 56 }
        Label { ui: root.ui.objTalent?.txAmount_talent ?? null; font.pixelSize: Theme.big; color: Theme.vermilion }
    }
    Row {
        visible: root.ui.objDiamond?.active ?? false
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        Picture { sprite: "ui/diamond"; width: 56; height: 56 }
        Label { ui: root.ui.objDiamond?.txAmount ?? null; font.pixelSize: Theme.big; color: Theme.jade }
    }
    Picture { ui: root.ui.objFere?.iconFere ?? null; visible: root.ui.objFere?.active ?? false; round: true; width: 120; height: 120; anchors.horizontalCenter: parent.horizontalCenter }
    Label { ui: root.ui.txFereWord; width: parent.width }
    Picture { ui: root.ui.objHeirloom?.iconHeirloom ?? null; visible: root.ui.objHeirloom?.active ?? false; width: 120; height: 120; anchors.horizontalCenter: parent.horizontalCenter }
    Label { ui: root.ui.objHeirloom?.txHeirloomName ?? null; visible: root.ui.objHeirloom?.active ?? false; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    Label { ui: root.ui.objExtraReward?.txExtra ?? null; visible: root.ui.objExtraReward?.active ?? false; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    Component.onCompleted: burst.burst()
}
