import QtQuick

// A one-line message of a compliance panel, in a lacquer band.
Rectangle {
    id: line

    property var ui: null

    visible: line.ui?.active ?? false
    width: parent ? parent.width : 300
    height: Math.max(Theme.target, text.implicitHeight + Theme.gap)
    radius: Theme.radius
    color: Theme.lacquer

    Label {
        id: text
        ui: line.ui?.msgContent ?? null
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        color: Theme.card
    }
}
