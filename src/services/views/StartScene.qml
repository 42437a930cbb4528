import QtQuick

// The start of the game: the river town at dawn, the game's name, and, above it on the top layer, the
// consent and the real-name check.
Page {
    id: root

    required property var ui

    sprite: root.ui.imgScene.sprite
    sceneHeight: 520
    sceneLeast: 320

    Label {
        ui: root.ui.txGameName
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.big
        font.bold: true
        color: Theme.vermilion
    }

    Label {
        ui: root.ui.txMotto
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        color: Theme.fadedInk
    }
}
