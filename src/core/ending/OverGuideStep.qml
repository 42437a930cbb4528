import QtQuick

// A step of the end screen's tutorial: a bubble at the bottom of the screen that points the way.
Item {
    id: root

    required property var ui
    // How tall the bubble stands over the screen's margin at its foot, as its words are laid: the room the
    // screen keeps clear under its last control.
    readonly property real bubbleRoom: bubble.height

    anchors.fill: parent
    z: root.ui?.layer ?? 200

    Card {
        id: bubble
        objectName: "bubble"
        x: Theme.margin
        y: parent.height - height - Theme.margin
        width: parent.width - 2 * Theme.margin

        Label {
            ui: root.ui.txText
            width: parent.width
        }

        Button {
            ui: root.ui.btnNext
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
