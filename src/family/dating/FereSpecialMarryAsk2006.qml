import QtQuick

// The price of one partner's hand: years of the hero's life.
Dialog {
    id: root

    title: root.ui?.tx_ui_marry?.text ?? ""

    Label { ui: root.ui?.txAsk ?? null; width: parent.width; lineHeight: 1.2 }
    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Button { ui: root.ui?.btnReject ?? null; text: root.ui?.tx_ui_marryRefuse?.text ?? ""; tone: "paper" }
        Button { ui: root.ui?.btnAccept ?? null; text: root.ui?.tx_ui_marryAccept?.text ?? ""; tone: "vermilion" }
    }
}
