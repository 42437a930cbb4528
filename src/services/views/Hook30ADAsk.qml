import QtQuick

// The port's wheel: a spin spends a charge and fixes the minutes of income on offer.
Dialog {
    id: root

    Label { ui: root.ui?.tx_AdCount ?? null; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.fadedInk }

    Item {
        width: parent.width
        height: 300
        Panel { ui: root.ui?.luckyRoller ?? null; view: "LuckyRoller" }
    }

    Button { ui: root.ui?.ad_btn ?? null; width: parent.width }

    // While the wheel turns nothing can be tapped.
    Tappable {
        parent: root
        anchors.fill: parent
        visible: root.ui?.disableInput?.active ?? false
        z: 1000
    }
}
