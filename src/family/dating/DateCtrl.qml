pragma ComponentBehavior: Bound
import QtQuick

// The dating cards: the partners of this life, each masked until met, with good feeling toward the hero;
// the roll that meets someone new, its confirmation, and the refresh of the video offer.
Dialog {
    id: root

    title: root.ui?.tx_ui_dateTitle?.text ?? ""

    Label { ui: root.ui?.txFereNone ?? null; width: parent.width; color: Theme.fadedInk }
    // The roll stands above the cards: most of them are masked, and the list runs far below the screen.
    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        CostButton { ui: root.ui?.roll_btn ?? null; text: root.ui?.tx_ui_rollFere?.text ?? ""; price: root.ui?.roll_btn?.txRollCost?.text ?? "" }
        VideoButton { ui: root.ui?.ad_Refesh ?? null; text: root.ui?.ad_Refesh?.txAdTime?.text ?? "" }
    }
    Grid {
        id: cards
        columns: 3
        spacing: Theme.gap
        width: parent.width

        // A card met or added leaves the other cards and their portraits standing.
        Repeater {
            model: root.ui?.tfContent?.rowsModel() ?? []

            Item {
                id: card

                required property var modelData
                readonly property bool masked: card.modelData?.objMask?.active ?? true

                visible: card.modelData?.active ?? false
                width: (cards.width - 2 * cards.spacing) / 3
                height: 200

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: card.masked ? Theme.lacquerLight : Theme.paper
                    border.color: Theme.gold
                    border.width: Theme.rule
                }
                Label {
                    visible: card.masked
                    anchors.centerIn: parent
                    text: root.ui?.tx_ui_dateCardMasked?.text ?? ""
                    color: Theme.paper
                }
                // The mask takes the taps of a card not yet met.
                Tappable {
                    ui: card.modelData?.btn ?? null
                    visible: !card.masked
                    anchors.fill: parent

                    Portrait {
                        ui: card.modelData?.icon ?? null
                        width: 100
                        height: 100
                        y: 8
                        anchors.horizontalCenter: parent.horizontalCenter
                    }
                    Label {
                        ui: card.modelData?.txName ?? null
                        y: 112
                        x: 4
                        width: parent.width - 8
                        horizontalAlignment: Text.AlignHCenter
                        font.bold: true
                        shrink: true
                    }
                    Label {
                        ui: card.modelData?.txProperty ?? null
                        y: 140
                        x: 4
                        width: parent.width - 8
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.jade
                        shrink: true
                    }
                    Row {
                        y: 168
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 4
                        Label { text: "♥"; color: Theme.vermilion }
                        Label { ui: card.modelData?.txGoodfeeling ?? null; font.bold: true }
                        Label { visible: card.modelData?.imgIgnore?.active ?? false; text: root.ui?.tx_ui_dateCardWaived?.text ?? ""; color: Theme.jade; font.bold: true }
                    }
                }
            }
        }
    }

    Panel { parent: root; ui: root.ui?.objRollFereAskTab ?? null; view: "DateRollAsk" }
    Panel { parent: root; ui: root.ui?.DateFereMsg ?? null; view: "DateFereMsg" }
}
