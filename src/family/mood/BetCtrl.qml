import QtQuick

// A cockfight bet: the stake, what a win pays, and the mark of a better chance this year.
Dialog {
    id: root

    title: root.ui?.tx_ui_bet?.text ?? ""

    Label { ui: root.ui?.content_text ?? null; width: parent.width; lineHeight: 1.2 }
    Row {
        spacing: Theme.gap
        Label { text: root.ui?.tx_ui_betWin?.text ?? ""; color: Theme.fadedInk }
        Label { ui: root.ui?.win_text ?? null; font.bold: true; color: Theme.gain }
        Label { visible: root.ui?.objRateUp?.active ?? false; text: root.ui?.tx_ui_betRateUp?.text ?? ""; color: Theme.vermilion; font.bold: true }
    }
    CostButton {
        ui: root.ui?.btnCost ?? null
        text: root.ui?.tx_ui_betStake?.text ?? ""
        price: root.ui?.cost_text?.text ?? ""
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
