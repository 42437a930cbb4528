pragma ComponentBehavior: Bound
import QtQuick

// The round vermilion button with a cross that closes a dialog.
Tappable {
    id: close

    implicitWidth: 48
    implicitHeight: 48

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: close.available ? Theme.vermilion : Theme.disabled
        border.color: Theme.gold
        border.width: Theme.rule
    }

    Repeater {
        model: [45, -45]

        Rectangle {
            required property real modelData
            anchors.centerIn: parent
            width: 22
            height: 3
            radius: 1.5
            rotation: modelData
            color: Theme.card
        }
    }
}
