pragma ComponentBehavior: Bound
import QtQuick

// The market: this year's goods with their price and the High or Low mark. A row opens the buy panel;
// the screen puts its refresh offer under both columns, where its caption has room.
Card {
    id: root

    required property var ui

    title: root.ui?.title ?? ""
    visible: root.ui?.active ?? true

    Repeater {
        model: root.ui?.tfContent?.rows ?? []

        GoodsRow {
            required property var modelData
            width: root.width - 2 * Theme.margin
            item: modelData
            detail: modelData.txMoney?.text ?? ""
        }
    }
}
