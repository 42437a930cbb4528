import QtQuick

// A rounded bar with semicircular ends, the shape of buttons and bars. The software renderer draws a
// rounded rectangle as corner pieces and a middle, which at a fractional scale can leave a hairline
// between them; a plain band of the same colour under the joins hides it.
Item {
    id: pill

    property color color: Theme.vermilion
    property color rim: Theme.gold
    property int rimWidth: Theme.rule

    Rectangle {
        x: pill.height / 2 - 2
        y: pill.rimWidth
        width: Math.max(0, pill.width - pill.height + 4)
        height: pill.height - 2 * pill.rimWidth
        color: pill.color
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: pill.color
        border.color: pill.rim
        border.width: pill.rimWidth
    }
}
