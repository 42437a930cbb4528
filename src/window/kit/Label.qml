import QtQuick

// A line of plain text from a Label node (`ui.text`, `ui.color`) or from `text`. It wraps when given a
// width, or shrinks to fit one line with `shrink`; it never clips and never goes below the least size.
Text {
    id: label

    property var ui: null
    property bool shrink: false

    text: label.ui?.text ?? ""
    visible: label.ui?.active ?? true
    textFormat: Text.PlainText
    color: label.ui?.color ? label.ui.color : Theme.ink
    font.pixelSize: Theme.body
    wrapMode: label.shrink ? Text.NoWrap : Text.Wrap
    fontSizeMode: label.shrink ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Theme.leastText
}
