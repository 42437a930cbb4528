pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes

// A dimming with one hole, from a HoleMask node (`x`, `y`, `width`, `height` of the hole). Presses
// outside the hole stop here; presses inside fall through to what lies below. With `followLifted` the
// hole stands over the control that the runtime lifted for a guide, and the mask tells its node where.
Item {
    id: mask

    property var ui: null
    property bool followLifted: false
    readonly property rect hole: Qt.rect(mask.ui?.x ?? 0, mask.ui?.y ?? 0, mask.ui?.width ?? 0, mask.ui?.height ?? 0)
    // The lifted control in the mask's own coordinates, a little larger so its edge shows.
    readonly property rect liftedRect: {
        // What the guide points at, not the words of a guide lifted beside it.
        const found = (mask.watching ? (Kit.bridge?.liftedRects ?? []) : []).filter(r => !(r.words ?? false));
        const stage = Kit.stage;
        if (found.length === 0 || !stage)
            return Qt.rect(0, 0, 0, 0);
        const r = found[0];
        return mask.mapFromItem(stage, r.x - 6, r.y - 6, r.width + 12, r.height + 12);
    }
    readonly property bool watching: mask.followLifted && mask.visible

    visible: mask.ui?.active ?? true
    z: mask.ui?.layer ?? 0

    function report() {
        if (mask.followLifted)
            mask.ui?.measure([mask.liftedRect.x, mask.liftedRect.y, mask.liftedRect.width, mask.liftedRect.height]);
    }

    onLiftedRectChanged: mask.report()
    onWatchingChanged: Kit.bridge?.watchLifted(mask.watching ? 1 : -1)
    Component.onCompleted: {
        if (mask.watching)
            Kit.bridge?.watchLifted(1);
        mask.report();
    }
    Component.onDestruction: {
        if (mask.watching)
            Kit.bridge?.watchLifted(-1);
    }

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

    // Gold edges mark the hole, so the eye finds what to tap.
    Rectangle {
        visible: mask.hole.width > 0
        x: mask.hole.x
        y: mask.hole.y
        width: mask.hole.width
        height: mask.hole.height
        radius: Theme.radius
        color: "transparent"
        border.color: Theme.gold
        border.width: 3
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        containmentMask: QtObject {
            function contains(point: point): bool {
                return !(point.x >= mask.hole.x && point.x <= mask.hole.x + mask.hole.width &&
                         point.y >= mask.hole.y && point.y <= mask.hole.y + mask.hole.height);
            }
        }
        onWheel: wheel => wheel.accepted = true
    }
}
