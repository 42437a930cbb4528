import QtQuick

// A guide of the progression: a dimming with a hole over the lifted target, the step's words in a
// box, and, when the guide talks, a card with its words and a button that goes on.
Item {
    id: guide

    required property var ui
    readonly property var spot: guide.ui?.spot ?? null
    readonly property var words: guide.ui?.txStep_LU ?? guide.spot?.txStep ?? null

    HoleMask {
        id: mask
        anchors.fill: parent
        ui: guide.ui?.mask ?? guide.spot?.mask ?? null
        followLifted: true
    }

    Rectangle {
        // The words stand below what the guide points at, or above it when there is no room below, so
        // that they never cover it.
        readonly property var target: mask.hole.width > 0 ? mask.hole : null
        readonly property real below: target ? target.y + target.height + Theme.gap : parent.height * 0.62

        visible: (guide.words?.text ?? "") !== "" && (guide.spot?.bgTx?.active ?? true)
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        y: target && below + height > parent.height - Theme.margin ? Math.max(Theme.margin, target.y - height - Theme.gap) : below
        height: stepText.implicitHeight + 2 * Theme.margin
        radius: Theme.radius
        color: Theme.card
        border.color: Theme.gold
        border.width: Theme.rule

        Label {
            id: stepText
            ui: guide.words
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
        }
    }

    Card {
        visible: guide.ui?.objTalk?.active ?? false
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin

        Label { ui: guide.ui?.objTalk?.txTalk ?? null; width: parent.width; lineHeight: 1.2 }
        Button { ui: guide.ui?.objTalk?.btnTalk ?? null; tone: "jade"; anchors.horizontalCenter: parent.horizontalCenter }
    }
}
