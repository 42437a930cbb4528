pragma ComponentBehavior: Bound
import QtQuick

// Silver falling over the life screen while the money-rain clip plays; it takes no taps.
Item {
    id: root

    property var ui: null
    readonly property real progress: root.ui?.progress ?? 0

    anchors.fill: parent
    visible: root.ui?.active ?? false
    z: 150

    Repeater {
        model: 14

        Picture {
            id: ingot
            required property int index
            sprite: "services/silver_ingot"
            width: 44
            height: 34
            x: (ingot.index * 37 + 19) % Math.max(1, root.width - ingot.width)
            y: -ingot.height + (root.height + ingot.height) * Math.min(1, root.progress * (1.2 + (ingot.index % 4) * 0.15))
            opacity: 1 - root.progress * 0.5
        }
    }
}
