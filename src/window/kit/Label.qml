import QtQuick

// A line of plain text from a Label node (`ui.text`, `ui.color`) or from `text`. It wraps when given a
// width, or shrinks to fit one line with `shrink`; it never clips and never goes below the least size.
// A wrapped paragraph is set as a Chinese book sets it: its last line never holds one character alone.
Text {
    id: label

    property var ui: null
    property bool shrink: false

    // The line made one character narrower so that the last line takes two, for the text, width and
    // size it was found for.
    property int widowLine: -1
    property string widowKey: ""

    text: label.ui?.text ?? ""
    visible: label.ui?.active ?? true
    textFormat: Text.PlainText
    color: label.ui?.color ? label.ui.color : Theme.ink
    font.pixelSize: Theme.body
    wrapMode: label.shrink ? Text.NoWrap : Text.Wrap
    fontSizeMode: label.shrink ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Theme.leastText

    onLineLaidOut: line => {
        if (label.wrapMode === Text.NoWrap) return;
        const em = label.font.pixelSize;
        if (line.number === 0) {
            const key = label.text + "\u0001" + label.width + "\u0001" + em;
            if (key !== label.widowKey) {
                label.widowKey = key;
                label.widowLine = -1;
            }
        }
        if (line.number === label.widowLine) {
            line.width = line.width - em;
            return;
        }
        // One character, or one and its closing mark, alone on the last line.
        const ending = /[，。！？；：、」』）”]$/.test(label.text);
        const alone = line.implicitWidth < (ending ? 2.5 : 1.5) * em;
        if (label.widowLine < 0 && line.isLast && line.number > 0 && alone) {
            const previous = line.number - 1;
            Qt.callLater(() => {
                if (!label) return;
                label.widowLine = previous;
                label.forceLayout();
            });
        }
    }
}
