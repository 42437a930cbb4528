import QtQuick

// Rich text of a Label node: colour, bold and links only, already made safe by the engine (`ui.styled`).
// A tapped link goes to the node through the runtime. Its lines are set as a book would, as a Label's.
Text {
    id: label

    property var ui: null
    // Styled text given directly, for texts written in the view itself.
    property string styled: label.ui?.styled ?? ""
    // The widths of the lines, in order (0 for a full line), for the text, width and face found for.
    property var bookWidths: []
    property string bookKey: ""
    // How wide each line came out, as the label last laid it in its own width: the layout check
    // compares where the label broke with where the rules break.
    property var bookDrawn: []

    text: label.styled
    visible: label.ui?.active ?? true
    textFormat: Text.StyledText
    color: Theme.ink
    linkColor: Theme.vermilion
    font.pixelSize: Theme.body
    wrapMode: Text.Wrap
    lineHeight: 1.2
    onLineLaidOut: line => Kit.bookLine(label, line, true)
    onLinkActivated: link => {
        if (label.ui)
            label.ui.link(link);
    }

    HoverHandler {
        cursorShape: label.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
