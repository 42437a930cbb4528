import QtQuick

// The lobby of one guest: who it is, what winning it over gives, and the price of a try.
Dialog {
    id: root

    title: root.ui?.text_Name?.text ?? ""

    Row {
        spacing: Theme.gap
        Portrait { ui: root.ui?.img_Picture ?? null; width: 120; height: 120 }
        Label { ui: root.ui?.Text_Top ?? null; width: parent.parent.width - 120 - Theme.gap; lineHeight: 1.2; anchors.verticalCenter: parent.verticalCenter }
    }
    Label { ui: root.ui?.Text_Decs ?? null; width: parent.width; lineHeight: 1.2; color: Theme.jade }
    Label { ui: root.ui?.text_LobbyCost ?? null; width: parent.width; color: Theme.fadedInk }
    Button { ui: root.ui?.btnNegotiate ?? null; text: root.ui?.tx_ui_banquetNegotiate?.text ?? ""; tone: "vermilion"; anchors.horizontalCenter: parent.horizontalCenter }
}
