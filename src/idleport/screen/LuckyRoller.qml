pragma ComponentBehavior: Bound
import QtQuick

// The wheel of the minutes-of-income offer: four sectors turning together under a fixed pointer. It
// draws the angle the rules turn it to, and which sector is lit.
Item {
    id: root

    property var ui: null

    implicitWidth: 300
    implicitHeight: 330

    // The wheel stands centred under the pointer, as large as the room below the pointer's tip allows.
    Item {
        id: wheel
        readonly property real side: Math.min(root.width, root.height - y)
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        width: side
        height: side
        rotation: root.ui?.rotaryTable?.rotation ?? 0

        Picture { anchors.fill: parent; sprite: "port/wheel" }
        Repeater {
            model: [root.ui?.rotaryTable?.sector20, root.ui?.rotaryTable?.sector30, root.ui?.rotaryTable?.sector60, root.ui?.rotaryTable?.sector120]

            Picture {
                required property var modelData
                anchors.fill: parent
                ui: modelData ?? null
            }
        }
        Picture { anchors.fill: parent; sprite: "port/wheel_hub" }
    }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 40
        height: 56
        sprite: "port/wheel_pointer"
    }
}
