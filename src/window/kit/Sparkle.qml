pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes

// A short burst of gold stars around the item's centre, for a reward. `burst()` plays it once; a still
// screen stays still.
Vector {
    id: sparkle

    property real t: 1
    property color tone: Theme.card

    function burst() {
        run.restart();
    }

    visible: sparkle.t < 1

    NumberAnimation {
        id: run
        target: sparkle
        property: "t"
        from: 0
        to: 1
        duration: 800
        easing.type: Easing.OutQuad
    }

    Repeater {
        model: 7

        Shape {
            id: star

            required property int index
            readonly property real angle: star.index * 2 * Math.PI / 7 + 0.4
            readonly property real reach: 40 + (star.index * 37) % 50
            readonly property real size: 14 + (star.index * 13) % 12

            width: star.size
            height: star.size
            x: sparkle.width / 2 + Math.cos(star.angle) * star.reach * sparkle.t - width / 2
            y: sparkle.height / 2 + Math.sin(star.angle) * star.reach * sparkle.t - height / 2
            scale: Math.sin(Math.PI * sparkle.t)
            opacity: 1 - sparkle.t * sparkle.t
            rotation: sparkle.t * 90

            ShapePath {
                fillColor: sparkle.tone
                strokeColor: Theme.gold
                strokeWidth: 1
                startX: star.size / 2
                startY: 0
                PathLine { x: star.size * 0.62; y: star.size * 0.38 }
                PathLine { x: star.size; y: star.size / 2 }
                PathLine { x: star.size * 0.62; y: star.size * 0.62 }
                PathLine { x: star.size / 2; y: star.size }
                PathLine { x: star.size * 0.38; y: star.size * 0.62 }
                PathLine { x: 0; y: star.size / 2 }
                PathLine { x: star.size * 0.38; y: star.size * 0.38 }
                PathLine { x: star.size / 2; y: 0 }
            }
        }
    }
}
