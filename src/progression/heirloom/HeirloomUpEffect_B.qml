pragma ComponentBehavior: Bound
import QtQuick

// The star-up's effect: the panel dims and three stars fly to the target groove.
Item {
    id: root

    required property var ui

    anchors.fill: parent
    Dimming { anchors.fill: parent; tone: "#60201410" }
    Repeater {
        model: 3
        Picture {
            required property int index
            id: flying
            sprite: "heirloom/star_on"
            width: 40; height: 40
            x: root.width * (0.2 + 0.3 * index)
            y: root.height * 0.7
            NumberAnimation on y { from: root.height * 0.7; to: root.height * 0.12; duration: 500; running: true }
            NumberAnimation on x { to: root.width * 0.28; duration: 500; running: true }
        }
    }
    Sparkle { id: burst; x: root.width * 0.3; y: root.height * 0.14; tone: Theme.gold }
    property bool bursting: root.ui.burst ?? false
    onBurstingChanged: if (root.bursting) burst.burst()
}
