import QtQuick

// One spouse: the portrait that speaks when tapped, the words after the wedding, the skill with its
// flowers, the love button and its tries left, and divorce.
Dialog {
    id: root

    title: root.ui?.txName?.text ?? ""

    Tappable {
        ui: root.ui?.icon ?? null
        width: 200
        height: 250
        anchors.horizontalCenter: parent.horizontalCenter
        Picture { ui: root.ui?.icon?.imgPortrait ?? null; anchors.fill: parent }
    }
    Label {
        ui: root.ui?.bgFereWord?.txFereWord ?? null
        visible: root.ui?.bgFereWord?.active ?? false
        width: parent.width
        lineHeight: 1.2
        font.italic: true
    }
    Row {
        spacing: Theme.gap
        Label { ui: root.ui?.txProperty ?? null; color: Theme.jade; font.bold: true }
        FereFlowers { ui: root.ui }
    }
    Label { ui: root.ui?.txSkill ?? null; width: parent.width; lineHeight: 1.2 }
    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Button { ui: root.ui?.btnLove ?? null; text: root.ui?.btnLove?.txLove?.text ?? ""; tone: "vermilion" }
        Label { ui: root.ui?.txLoveTime ?? null; anchors.verticalCenter: parent.verticalCenter }
    }
    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Button { ui: root.ui?.btnBack ?? null; text: root.ui?.tx_ui_fereMsgBack?.text ?? ""; tone: "paper" }
        Button { ui: root.ui?.btnBreakUp ?? null; text: root.ui?.tx_ui_breakUp?.text ?? ""; tone: "gold" }
    }
}
