import QtQuick

// The price of one partner's hand: years of the hero's life.
Dialog {
    id: root

    title: "成亲"

    Label { ui: root.ui?.txAsk ?? null; width: parent.width; lineHeight: 1.2 }
    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Button { ui: root.ui?.btnReject ?? null; text: "不了"; tone: "paper" }
        Button { ui: root.ui?.btnAccept ?? null; text: "愿意"; tone: "vermilion" }
    }
}
