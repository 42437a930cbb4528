import QtQuick

// How far along something is, 0 to 1: from an Image node's `ui.fill` or from `value`, with an
// optional caption drawn over the bar.
Item {
    id: bar

    property var ui: null
    property real value: bar.ui?.fill ?? 0
    property string text
    property color tone: Theme.jade

    implicitWidth: 300
    implicitHeight: 30
    visible: bar.ui?.active ?? true

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.track
        border.color: Theme.edge
        border.width: Theme.rule
    }

    Rectangle {
        x: Theme.rule
        y: Theme.rule
        height: parent.height - 2 * Theme.rule
        width: Math.max(height, (parent.width - 2 * Theme.rule) * Math.max(0, Math.min(1, bar.value)))
        visible: bar.value > 0
        radius: height / 2
        color: bar.tone
    }

    Label {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, bar.width - 16)
        visible: bar.text !== ""
        text: bar.text
        color: Theme.ink
        font.pixelSize: Theme.small
        shrink: true
    }
}
