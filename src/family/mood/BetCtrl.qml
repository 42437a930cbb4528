import QtQuick

// A cockfight bet: the stake, what a win pays, and the mark of a better chance this year.
Dialog {
    id: root

    title: "斗鸡"

    Label { ui: root.ui?.content_text ?? null; width: parent.width; lineHeight: 1.2 }
    Row {
        spacing: Theme.gap
        Label { text: "赢了得"; color: Theme.fadedInk }
        Label { ui: root.ui?.win_text ?? null; font.bold: true; color: Theme.jade }
        Label { visible: root.ui?.objRateUp?.active ?? false; text: "今年手气旺"; color: Theme.vermilion; font.bold: true }
    }
    CostButton {
        ui: root.ui?.btnCost ?? null
        text: "下注"
        price: root.ui?.cost_text?.text ?? ""
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
