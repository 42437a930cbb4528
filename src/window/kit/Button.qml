import QtQuick

// A plain button: a Button node (`ui`, with an optional `ui.text`) or `text` and `clicked`.
// `tone` is "vermilion", "jade", "gold" or "paper".
Tappable {
    id: button

    property string text: button.ui?.text ?? ""
    property string tone: "vermilion"
    // Room kept on the left of the caption for a mark (the video button's film).
    property int lead: 0
    // The caption stands this much above the middle, for a button that carries a line under it.
    property real captionRaise: 0

    readonly property color face: !button.available ? Theme.disabled
                                  : button.tone === "jade" ? Theme.jade
                                  : button.tone === "gold" ? Theme.gold
                                  : button.tone === "paper" ? Theme.card : Theme.vermilion
    readonly property color ink: !button.available ? Theme.disabledInk
                                 : button.tone === "gold" || button.tone === "paper" ? Theme.ink : Theme.card

    implicitWidth: Math.max(Theme.target * 3, caption.implicitWidth + button.lead + 2 * Theme.margin + 8)
    implicitHeight: Theme.buttonHeight

    Pill {
        anchors.fill: parent
        color: button.face
        rim: button.available ? Theme.gold : Theme.edge
    }

    Label {
        id: caption
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -button.captionRaise
        x: button.lead + (button.width - button.lead - width) / 2
        width: Math.min(implicitWidth, button.width - button.lead - 2 * Theme.margin)
        text: button.text
        color: button.ink
        font.letterSpacing: 2
        shrink: true
        horizontalAlignment: Text.AlignHCenter
    }
}
