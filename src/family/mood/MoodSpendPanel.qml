import QtQuick

// A drink or a talk: what it is, its price, and how the mood may move.
Dialog {
    id: root


    Label { ui: root.ui?.content_text ?? null; width: parent.width; lineHeight: 1.2 }
    Row {
        spacing: Theme.gap
        Label { text: root.ui?.tx_ui_mood?.text ?? ""; color: Theme.fadedInk }
        Label { ui: root.ui?.mood_text ?? null; font.bold: true }
    }
    CostButton {
        ui: root.ui?.btnCost ?? null
        text: root.ui?.tx_ui_moodSpendSure?.text ?? ""
        price: root.ui?.cost_text?.text ?? ""
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
