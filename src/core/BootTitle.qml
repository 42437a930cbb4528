import QtQuick

// The first scene's view until the game's own start is in.
Rectangle {
    id: root

    required property var ui

    color: Theme.paper

    Label {
        ui: root.ui.txTitle
        anchors.centerIn: parent
        font.pixelSize: Theme.big
        font.letterSpacing: 12
    }
}
