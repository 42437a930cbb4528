pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes

// Dims what lies under it and takes every tap on it. With `lifted`, it leaves a hole around each node
// that the runtime lifted above it (the tutorial's pointer): those show through and take their taps.
Item {
    id: dimming

    property var ui: null
    property bool lifted: false
    property color tone: Theme.dim
    // Rectangles to leave open, in the dimming's own coordinates, each within the dimming. A hole that
    // lies inside another (a control of a lifted popup, a row under a lifted message) is left out: the
    // even-odd fill would dim it again.
    readonly property var holes: {
        const found = dimming.lifted ? (Kit.bridge?.liftedRects ?? []) : [];
        const stage = Kit.stage;
        const rects = found.map(r => {
            const m = stage ? dimming.mapFromItem(stage, r.x - 6, r.y - 6, r.width + 12, r.height + 12) : r;
            const x = Math.max(0, m.x), y = Math.max(0, m.y);
            return { x: x, y: y, width: Math.min(dimming.width, m.x + m.width) - x,
                     height: Math.min(dimming.height, m.y + m.height) - y, words: r.words ?? false };
        }).filter(r => r.width > 0 && r.height > 0);
        const inside = (a, b) => a.x >= b.x && a.y >= b.y && a.x + a.width <= b.x + b.width && a.y + a.height <= b.y + b.height;
        return rects.filter((r, i) => !rects.some((o, j) => j !== i && inside(r, o) && (!inside(o, r) || j < i)));
    }
    readonly property bool watching: dimming.lifted && dimming.visible

    function inHole(x: real, y: real): bool {
        return dimming.holes.some(r => x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height);
    }

    visible: dimming.ui?.active ?? true
    z: dimming.ui?.layer ?? 0

    onWatchingChanged: Kit.bridge?.watchLifted(dimming.watching ? 1 : -1)
    Component.onCompleted: {
        if (dimming.watching)
            Kit.bridge?.watchLifted(1);
    }
    Component.onDestruction: {
        if (dimming.watching)
            Kit.bridge?.watchLifted(-1);
    }

    Shape {
        anchors.fill: parent

        ShapePath {
            fillColor: dimming.tone
            strokeWidth: -1
            fillRule: ShapePath.OddEvenFill

            PathSvg {
                path: {
                    let d = `M0 0H${dimming.width}V${dimming.height}H0Z`;
                    for (const r of dimming.holes)
                        d += `M${r.x} ${r.y}h${r.width}v${r.height}h${-r.width}Z`;
                    return d;
                }
            }
        }
    }

    // Gold corners mark each hole, so the eye finds what to tap.
    Repeater {
        model: dimming.holes

        Rectangle {
            required property var modelData
            // A lifted popup leaves the whole screen open, and a guide's words have a frame of their
            // own: neither needs one.
            visible: !modelData.words && (modelData.width < dimming.width || modelData.height < dimming.height)
            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            radius: Theme.radius
            color: "transparent"
            border.color: Theme.gold
            border.width: 3
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        containmentMask: QtObject {
            function contains(point: point): bool {
                return !dimming.inHole(point.x, point.y);
            }
        }
        onWheel: wheel => wheel.accepted = true
    }
}
