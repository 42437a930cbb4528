import QtQuick

// One step of a tutorial: the guide's words in a bubble, with a portrait when the step has one and the
// step's button. The step's node is lifted, so the bubble shows through the dimming and takes taps.
Rectangle {
    id: step

    property var ui: null
    // The tutorial's shared portrait, shown with steps that ask for it.
    property var sharedPortrait: null
    readonly property var portrait: step.shownPortrait()

    function shownPortrait(): var {
        if (step.ui?.fereImg?.active ?? false)
            return step.ui.fereImg;
        return (step.sharedPortrait?.active ?? false) ? step.sharedPortrait : null;
    }

    visible: step.ui?.active ?? false
    implicitHeight: Math.max(words.implicitHeight + (next.visible ? next.height + Theme.gap : 0), face.height) + 2 * Theme.margin
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.gold
    border.width: 2 * Theme.rule

    Portrait {
        id: face
        visible: step.portrait !== null
        ui: step.portrait
        x: Theme.margin
        y: Theme.margin
        width: visible ? 120 : 0
        height: visible ? 120 : 0
    }

    Column {
        x: face.x + face.width + (face.visible ? Theme.gap : 0)
        y: Theme.margin
        width: step.width - x - Theme.margin
        spacing: Theme.gap

        Label {
            id: words
            ui: step.ui?.txWord ?? null
            width: parent.width
            lineHeight: 1.2
        }

        // Its picture and caption darken while it is held, so a press reads through the dimming.
        OnBtnClickChange {
            id: next
            ui: step.ui?.btnNext ?? null
            visible: step.ui?.btnNext?.active ?? false
            text: step.ui?.btnNext?.text ?? ""
            spriteNormal: "ui/guide_next"
            spriteClick: "ui/guide_next_held"
            colorNormal: Theme.card
            colorClick: Theme.gold
            width: Math.max(3 * Theme.target, implicitWidth + Theme.margin)
            anchors.right: parent.right
        }
    }
}
