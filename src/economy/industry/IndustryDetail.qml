import QtQuick

// An industry in full: its picture, value, type and manager, its help and the way to sell it.
Dialog {
    id: root
    title: root.ui?.title?.text ?? ""
    Picture { ui: root.ui?.icon ?? null; width: 200; height: 150; anchors.horizontalCenter: parent.horizontalCenter }
    Row {
        spacing: Theme.gap
        Label { ui: root.ui?.txValueCaption ?? null; color: Theme.fadedInk }
        Label { ui: root.ui?.txValue ?? null; font.bold: true }
        Label { ui: root.ui?.txType ?? null; color: Theme.jade }
    }
    Row {
        spacing: Theme.gap
        Picture { ui: root.ui?.imgZhanggui ?? null; width: 44; height: 44 }
        Label { ui: root.ui?.txZhangguiName ?? null; anchors.verticalCenter: parent.verticalCenter }
        Label { ui: root.ui?.txZhanggui ?? null; color: Theme.fadedInk; anchors.verticalCenter: parent.verticalCenter }
    }
    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Button { ui: root.ui?.btnTip ?? null; tone: "paper" }
        Button { ui: root.ui?.btnFindHost ?? null; tone: "jade" }
        Button { ui: root.ui?.btnSeal ?? null }
    }
    Panel { ui: root.ui?.IndustryChildHelp ?? null; view: "IndustryChildHelp"; parent: Kit.scene ?? Kit.stage }
}
