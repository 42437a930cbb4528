import QtQuick

// The entertainment screen: the cash at hand, the economy's spending menu (talk, drink, bet, banquet),
// the way to the dating cards, and the pastimes' own panels over it.
Dialog {
    id: root

    title: root.ui?.tx_ui_entertainTitle?.text ?? ""

    Label { ui: root.ui?.money_text ?? null; width: parent.width; color: Theme.fadedInk }
    SpendCtrl { ui: root.ui?.SpendCtrl ?? null; width: parent.width }
    Tappable {
        ui: root.ui?.btnDate ?? null
        width: parent.width
        height: 120
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.vermilion
            border.color: Theme.gold
            border.width: 3
        }
        Row {
            anchors.centerIn: parent
            spacing: Theme.gap
            Picture { sprite: "kit/partner"; width: 72; height: 72 }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                Label { text: root.ui?.tx_ui_meetFere?.text ?? ""; color: Theme.card; font.pixelSize: Theme.title; font.bold: true }
                Label { text: root.ui?.tx_ui_meetFereTip?.text ?? ""; color: Theme.paper }
            }
        }
        Rectangle {
            visible: root.ui?.btnDate?.objRedPoint_date?.active ?? false
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 8
            width: Theme.dotSize
            height: Theme.dotSize
            radius: Theme.dotSize / 2
            color: Theme.dot
            border.color: Theme.card
            border.width: Theme.rule
        }
    }

    Panel { parent: root; ui: root.ui?.DateCtrl ?? null; view: "DateCtrl"; keep: true }
    Panel { parent: root; ui: root.ui?.DrinksanhuaCtrl ?? null; view: "DrinksanhuaCtrl" }
    Panel { parent: root; ui: root.ui?.TalkWillCtrl ?? null; view: "TalkWillCtrl" }
    Panel { parent: root; ui: root.ui?.BetCtrl ?? null; view: "BetCtrl" }
    Panel { parent: root; ui: root.ui?.EntertainTip ?? null; view: "EntertainTip" }
    Panel { parent: root; ui: root.ui?.EntertainmentHint_FirstIn ?? null; view: "EntertainmentHint_FirstIn" }
}
