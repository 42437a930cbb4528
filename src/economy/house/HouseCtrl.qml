import QtQuick

// The house the hero lives in: its picture, figures and skill, with the upgrade and sell buttons.
Card {
    id: root

    required property var ui
    readonly property var msg: root.ui?.HouseMsg ?? null

    title: root.ui?.title ?? ""
    visible: root.ui?.active ?? true

    Label { ui: root.msg?.txName ?? null; font.pixelSize: Theme.title; font.bold: true }
    Picture { ui: root.msg?.icon ?? null; width: 300; height: 225; anchors.horizontalCenter: parent.horizontalCenter }
    Label { ui: root.msg?.txDescribe ?? null; width: parent.width; color: Theme.fadedInk }
    Grid {
        columns: 2
        spacing: Theme.gap
        // A row's two figures stay apart as two, also when a label is four characters long.
        columnSpacing: Theme.gap * 3
        width: parent.width
        Label { ui: root.msg?.txValue ?? null }
        Label { ui: root.msg?.txReputation ?? null }
        RichLabel { ui: root.msg?.txFereLimit ?? null }
        RichLabel { ui: root.msg?.txChildLimit ?? null }
        Label { ui: root.msg?.txGrowUp ?? null }
    }
    Label { ui: root.msg?.txSkill ?? null; width: parent.width; color: Theme.jade }
    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Button {
            ui: root.ui?.btnUpgrade ?? null
            text: (root.ui?.btnUpgrade?.btnUpgrade_Text?.active ?? false) ? root.ui.btnUpgrade.btnUpgrade_Text.text : ""
            // A button whose label the house hides has nothing to offer: it is left out.
            visible: root.ui?.btnUpgrade?.btnUpgrade_Text?.active ?? false
        }
        Button {
            ui: root.ui?.btnSeal ?? null
            text: (root.ui?.btnSeal?.txSeal?.active ?? false) ? root.ui.btnSeal.txSeal.text : ""
            visible: root.ui?.btnSeal?.txSeal?.active ?? false
            tone: "paper"
        }
    }

    Panel { ui: root.ui?.HouseUpdate ?? null; view: "HouseUpdate"; parent: Kit.scene ?? Kit.stage }
    Panel { ui: root.ui?.HouseSeal ?? null; view: "HouseSeal"; parent: Kit.scene ?? Kit.stage }
}
