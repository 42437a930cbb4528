import QtQuick

// The cash gift of a life: the sum offered, for a storyteller's session or a few diamonds.
Dialog {
    id: root

    Label { ui: root.ui?.txAddMoney ?? null; width: parent.width; lineHeight: 1.3 }

    VideoButton { ui: root.ui?.btnWatch ?? null; width: parent.width }

    CostButton {
        ui: root.ui?.btnDiamond ?? null
        price: root.ui?.btnDiamond?.txAddMoneyCostDia?.text ?? ""
        width: parent.width
    }
}
