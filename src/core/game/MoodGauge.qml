import QtQuick

// The two-sided mood gauge: from the middle, blue grows to the left as the mood sinks and red to the
// right as it rises. It reads the two slider nodes of the life screen.
Column {
    id: gauge

    property string caption
    property var red: null
    property var blue: null

    spacing: 4

    Label {
        text: gauge.caption
        color: Theme.fadedInk
        font.pixelSize: Theme.small
    }

    Item {
        width: gauge.width
        height: 22

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.track
            border.color: Theme.edge
            border.width: Theme.rule
        }

        Rectangle {
            readonly property real share: (gauge.blue?.active ?? false) ? (gauge.blue.value / Math.max(1, gauge.blue.max)) : 0
            width: (parent.width / 2 - 3) * share
            x: parent.width / 2 - width
            y: 3
            height: parent.height - 6
            radius: height / 2
            color: "#4f6d8f"
        }

        Rectangle {
            readonly property real share: (gauge.red?.active ?? false) ? (gauge.red.value / Math.max(1, gauge.red.max)) : 0
            width: (parent.width / 2 - 3) * share
            x: parent.width / 2
            y: 3
            height: parent.height - 6
            radius: height / 2
            color: Theme.vermilion
        }

        Rectangle {
            x: parent.width / 2 - 1
            width: 2
            height: parent.height
            color: Theme.ink
        }
    }
}
