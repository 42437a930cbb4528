pragma ComponentBehavior: Bound
import QtQuick

// A box opened: the box shakes, its lid flies, light pours out and the heirloom rises into view with a
// burst of stars, while the box's clip plays; then the heirloom waits to be taken.
Item {
    id: root

    required property var ui
    readonly property real t: root.ui.ani?.progress ?? 1
    readonly property bool gold: (root.ui.box?.sprite ?? "").indexOf("gold") >= 0

    anchors.fill: parent
    z: root.ui.layer ?? 100

    Dimming { anchors.fill: parent }

    // Rays of light behind the box once it opens.
    Repeater {
        model: 12
        Rectangle {
            required property int index
            x: root.width / 2 - width / 2
            y: root.height * 0.42
            width: 10
            height: 260 * Math.max(0, Math.min(1, (root.t - 0.45) * 3))
            color: root.gold ? Theme.gold : "#fff4cf"
            opacity: 0.55
            transformOrigin: Item.Top
            rotation: index * 30 + root.t * 40
        }
    }

    Picture {
        id: box
        ui: root.ui.box
        width: 220; height: 220
        x: (root.width - width) / 2 + (root.t < 0.45 ? Math.sin(root.t * 80) * 8 : 0)
        y: root.height * 0.42 - height / 2 + 60
        opacity: root.t < 0.55 ? 1 : Math.max(0, 1 - (root.t - 0.55) * 4)
    }
    Picture {
        ui: root.ui.box2
        width: 220; height: 220
        x: (root.width - width) / 2
        y: box.y
        opacity: root.t < 0.55 ? 0 : Math.max(0, 1 - (root.t - 0.75) * 4)
    }

    Sparkle { id: burst; x: root.width / 2; y: root.height * 0.4; tone: Theme.gold }
    property bool risen: root.t >= 0.6
    onRisenChanged: if (root.risen) burst.burst()

    Card {
        visible: root.t >= 0.6
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 0.26 + (1 - Math.min(1, (root.t - 0.6) * 3)) * 80
        width: 300
        opacity: Math.min(1, (root.t - 0.6) * 3)

        ProgressionHeirloomFace { ui: root.ui; size: 140; anchors.horizontalCenter: parent.horizontalCenter }
        Button { ui: root.ui.btnClose; tone: "jade"; anchors.horizontalCenter: parent.horizontalCenter }
    }
}
