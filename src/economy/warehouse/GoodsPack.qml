pragma ComponentBehavior: Bound
import QtQuick

// The warehouse: each stack with its count and average cost, and the High mark when it sells dear now.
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
            detail: (modelData.count_UI?.text ?? "") + " × " + (modelData.perPrice_UI?.text ?? "")
        }
    }

    Label {
        ui: root.ui?.showPackCount_UI ?? null
        color: Theme.fadedInk
    }

    Button {
        ui: root.ui?.btnBuyPackRoom ?? null
        tone: "paper"
        width: root.width - 2 * Theme.margin
    }

    Panel {
        ui: root.ui?.BuyPackRoom ?? null
        view: "BuyPackRoom"
        parent: Kit.scene ?? Kit.stage
    }
}
