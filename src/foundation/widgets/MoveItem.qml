import QtQuick
import QtQuick.Shapes

// A carousel from a MoveItem node: the chosen card (`targetNumber`) stands in the middle at full size,
// the others beside it at 0.8, and the node's `btnLeft` and `btnRight` step the choice. A sideways drag
// steps it once. The cards are the screen's own: each places itself at `slotX(index)` with
// `slotScale(index)`, and glides there by its Behaviors.
Item {
    id: carousel

    property var ui: null
    // Width of the card the carousel centres, and the distance between two cards' centres.
    property real cardWidth: 300
    property real interval: 320
    readonly property int chosen: carousel.ui?.targetNumber ?? 0

    function slotX(index: int): real {
        return (carousel.width - carousel.cardWidth) / 2 + (index - carousel.chosen) * carousel.interval;
    }
    function slotScale(index: int): real {
        return index === carousel.chosen ? 1 : 0.8;
    }

    // The cards it cuts off at its edges come into view by its arrows and by drags.
    readonly property bool kitScrolls: true

    clip: true

    DragHandler {
        target: null
        xAxis.enabled: true
        yAxis.enabled: false
        onActiveChanged: carousel.ui?.gesture(active ? "begin" : "end", centroid.position.x)
        onCentroidChanged: {
            if (active)
                carousel.ui?.gesture("move", centroid.position.x);
        }
    }

    Repeater {
        model: [{ node: carousel.ui?.btnLeft ?? null, left: true }, { node: carousel.ui?.btnRight ?? null, left: false }]

        Tappable {
            id: arrow
            required property var modelData
            ui: arrow.modelData.node
            x: arrow.modelData.left ? 0 : carousel.width - width
            anchors.verticalCenter: parent.verticalCenter
            z: 2
            width: 48
            height: 64

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: Theme.lacquer
                opacity: 0.85
                border.color: Theme.gold
                border.width: Theme.rule
            }
            Shape {
                anchors.centerIn: parent
                width: 16
                height: 28
                ShapePath {
                    strokeColor: Theme.gold
                    strokeWidth: 4
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    joinStyle: ShapePath.RoundJoin
                    startX: arrow.modelData.left ? 14 : 2
                    startY: 2
                    PathLine { x: arrow.modelData.left ? 2 : 14; y: 14 }
                    PathLine { x: arrow.modelData.left ? 14 : 2; y: 26 }
                }
            }
        }
    }
}
