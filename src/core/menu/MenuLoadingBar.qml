import QtQuick

// The first loading bar over the painted town, while the tables load.
Rectangle {
    id: root

    required property var ui

    anchors.fill: parent
    color: Theme.paper
    z: root.ui?.layer ?? 300

    Picture {
        sprite: "scenes/loading"
        anchors.fill: parent
        crop: true
    }

    MouseArea {
        anchors.fill: parent
    }

    Column {
        width: parent.width - 4 * Theme.margin
        x: 2 * Theme.margin
        y: parent.height - 160
        spacing: Theme.gap

        ProgressBar {
            width: parent.width
            value: (root.ui.sd.value ?? 0) / Math.max(1, root.ui.sd.max ?? 100)
            text: root.ui.txProcess.text
        }

        Label {
            ui: root.ui.txFailure
            width: parent.width
            color: Theme.vermilion
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
