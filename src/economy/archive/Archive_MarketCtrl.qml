pragma ComponentBehavior: Bound
import QtQuick

// The goods page of the archive: the eight goods chosen for later lives, and the stock slots below.
Column {
    id: root

    required property var ui
    readonly property var buttons: root.ui?.buttons?.rows ?? []

    visible: root.ui?.active ?? false
    spacing: Theme.gap
    width: Theme.designWidth - 2 * Theme.margin

    Plaque { text: root.ui?.title ?? "" }

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 4
        spacing: 8
        Repeater {
            model: root.buttons.filter(b => b.area === "sell")
            ArchiveGoodsButton {}
        }
    }

    Label { ui: root.ui?.TextAlterGoods ?? null; width: parent.width; color: Theme.fadedInk }

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 4
        spacing: 8
        Repeater {
            model: 12
            Item {
                id: slot
                required property int index
                width: 110
                height: 130
                Rectangle { anchors.fill: parent; radius: Theme.radius; color: "transparent"; border.color: Theme.edge }
                Repeater {
                    model: root.buttons.filter(b => b.area === "stock" && b.slot === slot.index)
                    ArchiveGoodsButton {}
                }
            }
        }
    }

    Button { ui: root.ui?.btnAffirm ?? null; anchors.horizontalCenter: parent.horizontalCenter }
}
