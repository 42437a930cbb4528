pragma ComponentBehavior: Bound
import QtQuick

// The houses that can be bought from this one, one painting at a time: the arrows or a sideways drag
// bring the next into the middle.
Dialog {
    id: root

    MoveItem {
        id: carousel
        ui: root.ui?.carousel ?? null
        width: parent.width
        height: 400
        cardWidth: 300
        interval: 320

        Repeater {
            model: root.ui?.tfContent?.rows ?? []

            Rectangle {
                id: item
                required property var modelData
                required property int index
                x: carousel.slotX(item.index)
                y: (carousel.height - height) / 2
                width: carousel.cardWidth
                height: column.implicitHeight + 2 * Theme.gap
                scale: carousel.slotScale(item.index)
                opacity: item.index === carousel.chosen ? 1 : 0.7
                radius: Theme.radius
                color: Theme.paper
                border.color: item.index === carousel.chosen ? Theme.gold : Theme.edge
                border.width: Theme.rule

                Behavior on x { NumberAnimation { duration: 260; easing.type: Easing.OutCubic } }
                Behavior on scale { NumberAnimation { duration: 260; easing.type: Easing.OutCubic } }

                Column {
                    id: column
                    x: Theme.gap
                    y: Theme.gap
                    width: parent.width - 2 * Theme.gap
                    spacing: 4
                    Picture { ui: item.modelData.icon; width: parent.width; height: 200 }
                    Label { ui: item.modelData.txName; font.bold: true; shrink: true; width: parent.width; horizontalAlignment: Text.AlignHCenter }
                    Label { ui: item.modelData.txMsg; font.pixelSize: Theme.small; color: Theme.fadedInk; width: parent.width }
                    CostButton {
                        ui: item.modelData.btnUpgrade
                        price: item.modelData.txPrice?.text ?? ""
                        width: parent.width
                        height: Theme.target
                    }
                }
            }
        }

        // The question before the purchase stands over the houses, as land asks before a plot is bought.
        Rectangle {
            id: askCard
            readonly property var ui: root.ui?.ask ?? null
            visible: askCard.ui?.active ?? false
            anchors.fill: parent
            z: 10
            radius: Theme.radius
            color: Theme.card
            border.color: Theme.gold
            border.width: Theme.rule

            Column {
                anchors.centerIn: parent
                width: parent.width - 4 * Theme.margin
                spacing: 2 * Theme.gap
                Label { ui: askCard.ui?.txContent ?? null; width: parent.width; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.title }
                Row {
                    spacing: Theme.gap
                    anchors.horizontalCenter: parent.horizontalCenter
                    Button { ui: askCard.ui?.btnClose ?? null; tone: "paper" }
                    Button { ui: askCard.ui?.btnBuy ?? null }
                }
            }
        }
    }
}
