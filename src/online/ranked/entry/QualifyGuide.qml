import QtQuick
import QtQuick.Shapes

// The one-step tutorial of the ranked mode: the screen dims around the menu's ranked door (`door`), and
// the step's button over the door does what the door does.
Item {
    id: root

    property var ui: null
    property Item door: null
    readonly property var step: root.ui?.objStep_LU ?? null
    readonly property bool shown: (root.ui?.active ?? false) && (root.step?.active ?? false)
    // Where the door is, in this item's coordinates, with a margin around it.
    readonly property rect hole: root.shown && root.door
                                 ? root.mapFromItem(root.door, -6, -6, root.door.width + 12, root.door.height + 12)
                                 : Qt.rect(root.width / 2, root.height / 2, 0, 0)

    visible: root.shown
    z: root.ui?.layer ?? 200

    Shape {
        anchors.fill: parent

        ShapePath {
            fillColor: Theme.dim
            strokeWidth: -1
            fillRule: ShapePath.OddEvenFill

            PathSvg {
                path: `M0 0H${root.width}V${root.height}H0Z` +
                      `M${root.hole.x} ${root.hole.y}h${root.hole.width}v${root.hole.height}h${-root.hole.width}Z`
            }
        }
    }

    // Taps outside the door stop here.
    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        x: root.hole.x
        y: root.hole.y
        width: root.hole.width
        height: root.hole.height
        radius: Theme.radius
        color: "transparent"
        border.color: Theme.gold
        border.width: 3 * Theme.rule
    }

    Tappable {
        ui: root.step?.btnStep_LU ?? null
        x: root.hole.x
        y: root.hole.y
        width: root.hole.width
        height: root.hole.height
    }

    // The step's words, when it has them, below the door.
    Rectangle {
        visible: (root.step?.bgTx_LU?.active ?? false) && words.text !== ""
        x: Theme.margin
        y: Math.min(root.height - height - Theme.margin, root.hole.y + root.hole.height + Theme.gap)
        width: root.width - 2 * Theme.margin
        height: words.implicitHeight + 2 * Theme.margin
        radius: Theme.radius
        color: Theme.card
        border.color: Theme.gold
        border.width: Theme.rule

        Label {
            id: words
            ui: root.step?.bgTx_LU?.txStep_LU ?? null
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
        }
    }
}
