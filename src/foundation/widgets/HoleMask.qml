import QtQuick
import QtQuick.Shapes

// A dimming with one hole, from a HoleMask node (`x`, `y`, `width`, `height` of the hole). Presses
// outside the hole stop here; presses inside fall through to what lies below.
Item {
    id: mask

    property var ui: null
    readonly property rect hole: Qt.rect(mask.ui?.x ?? 0, mask.ui?.y ?? 0, mask.ui?.width ?? 0, mask.ui?.height ?? 0)

    visible: mask.ui?.active ?? true
    z: mask.ui?.layer ?? 0

    Shape {
        anchors.fill: parent

        ShapePath {
            fillColor: Theme.dim
            strokeWidth: -1
            fillRule: ShapePath.OddEvenFill

            PathSvg {
                path: `M0 0H${mask.width}V${mask.height}H0Z` +
                      `M${mask.hole.x} ${mask.hole.y}h${mask.hole.width}v${mask.hole.height}h${-mask.hole.width}Z`
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        containmentMask: QtObject {
            function contains(point: point): bool {
                return !(point.x >= mask.hole.x && point.x <= mask.hole.x + mask.hole.width &&
                         point.y >= mask.hole.y && point.y <= mask.hole.y + mask.hole.height);
            }
        }
    }
}
