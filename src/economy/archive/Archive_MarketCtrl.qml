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

    component GoodsButton: Tappable {
        id: button
        required property var modelData
        ui: button.modelData
        width: 110
        height: 130
        Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.card; border.color: Theme.edge }
        Picture { ui: button.modelData.Img_Head; x: 15; y: 8; width: 80; height: 80 }
        Picture { ui: button.modelData.Img_Lock; x: 27; y: 20; width: 56; height: 56 }
        // The name is drawn in the light colours the page gives it, so it sits on a lacquer plate.
        Rectangle {
            id: namePlate
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 8
            height: 32
            radius: Theme.radius / 2
            color: Theme.lacquer
            border.color: Theme.gold
        }
        Label {
            ui: button.modelData.Text_GoodsName
            anchors.verticalCenter: namePlate.verticalCenter
            anchors.horizontalCenter: namePlate.horizontalCenter
            width: namePlate.width - 8
            horizontalAlignment: Text.AlignHCenter
            shrink: true
        }
    }

    Plaque { text: root.ui?.title ?? "" }

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 4
        spacing: 8
        Repeater {
            model: root.buttons.filter(b => b.area === "sell")
            GoodsButton {}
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
                    GoodsButton {}
                }
            }
        }
    }

    Button { ui: root.ui?.btnAffirm ?? null; anchors.horizontalCenter: parent.horizontalCenter }
}
