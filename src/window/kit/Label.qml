import QtQuick

// A line of plain text from a Label node (`ui.text`, `ui.color`) or from `text`. It wraps when given a
// width, or shrinks to fit one line with `shrink`; it never clips and never goes below the least size.
// A wrapped text is set as a Chinese book sets it (book_lines.h): a line narrower where the type face
// would break a rule of that, such as one character alone on a paragraph's last line.
Text {
    id: label

    property var ui: null
    property bool shrink: false

    // The widths of the lines, in order (0 for a full line), for the text, width and face found for.
    property var bookWidths: []
    property string bookKey: ""
    // How wide each line came out, as the label last laid it in its own width: the layout check
    // compares where the label broke with where the rules break.
    property var bookDrawn: []

    text: label.ui?.text ?? ""
    visible: label.ui?.active ?? true
    textFormat: Text.PlainText
    color: label.ui?.color ? label.ui.color : Theme.ink
    font.pixelSize: Theme.body
    wrapMode: label.shrink ? Text.NoWrap : Text.Wrap
    fontSizeMode: label.shrink ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Theme.leastText

    onLineLaidOut: line => {
        if (label.wrapMode !== Text.NoWrap)
            Kit.bookLine(label, line, false);
    }
}
