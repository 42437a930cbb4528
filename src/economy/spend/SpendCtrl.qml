import QtQuick

// The paid pastimes of the entertainment screen and the banquet.
Card {
    id: root
    required property var ui
    title: root.ui?.title ?? ""
    visible: root.ui?.active ?? true
    // Two by two, in the middle of the card.
    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 2
        spacing: Theme.gap
        Button { ui: root.ui?.btnTalkWill ?? null; tone: "jade" }
        Button { ui: root.ui?.btnDrinksanhua ?? null; tone: "gold" }
        Button { ui: root.ui?.btnBet ?? null }
        Button { ui: root.ui?.btnBanquet ?? null; tone: "paper" }
    }
}
