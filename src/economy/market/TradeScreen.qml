import QtQuick

// The market and the warehouse side by side, as the life screen's first tab shows them, with the buy
// and sell panels above them.
Item {
    id: root

    // The GoodsShop, GoodsPack, GoodsBuy and GoodsSeal nodes.
    required property var shop
    required property var pack
    required property var buy
    required property var seal

    // The life screen's market tab shows the market; the panels stay reachable either way.
    visible: root.shop?.active ?? false
    implicitWidth: Theme.designWidth
    implicitHeight: refresh.y + refresh.height

    GoodsShop {
        id: shopCard
        ui: root.shop
        x: Theme.margin
        width: (root.width - 3 * Theme.margin) / 2
    }

    GoodsPack {
        id: packCard
        ui: root.pack
        x: shopCard.x + shopCard.width + Theme.margin
        width: shopCard.width
    }

    // The market's refresh offer, across both columns: its caption does not fit in one.
    VideoButton {
        id: refresh
        ui: root.shop?.ad_Refesh ?? null
        text: root.shop?.ad_Refesh?.txAdTime?.text ?? ""
        x: Theme.margin
        y: Math.max(shopCard.height, packCard.height) + Theme.gap
        width: root.width - 2 * Theme.margin
    }

    Panel {
        ui: root.buy
        view: "GoodsBuy"
        parent: Kit.scene ?? Kit.stage
    }

    Panel {
        ui: root.seal
        view: "GoodsSeal"
        parent: Kit.scene ?? Kit.stage
    }
}
