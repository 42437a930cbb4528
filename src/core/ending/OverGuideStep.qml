import QtQuick

// A step of the end screen's tutorial: a bubble at the bottom of the screen that points the way.
Item {
    id: root

    required property var ui

    anchors.fill: parent
    z: root.ui?.layer ?? 200

    Card {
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
