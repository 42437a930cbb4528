pragma ComponentBehavior: Bound
import QtQuick

// The first life's tutorial over the life screen: the shown step's bubble over the painted scene, where
// no control it points at lies (at the head, or at the foot for a step that asks). The dimming is a
// view of the top layer.
Item {
    id: tutorial

    required property var ui
    // Where the screen's header ends, which on tall screens lies lower than its usual height.
    property real headerBottom: Theme.headerHeight

    z: tutorial.ui?.layer ?? 210

    // How much of a band of the screen, from `top` and `height` high, the highlights of the step cover.
    function covered(top: real, height: real): real {
        const stage = Kit.stage;
        let area = 0;
        for (const r of (Kit.bridge?.liftedRects ?? [])) {
            if (r.words ?? false)
                continue;
            const m = stage ? tutorial.mapFromItem(stage, r.x, r.y, r.width, r.height) : r;
            // A lifted popup that leaves the whole screen open stands over the bubble anyway.
            if (m.height >= tutorial.height - 1)
                continue;
            const overlap = Math.min(top + height, m.y + m.height) - Math.max(top, m.y);
            if (overlap > 0)
                area += overlap * m.width;
        }
        return area;
    }

    Repeater {
        model: tutorial.ui?.steps?.rows ?? []

        GuidStepPanel {
            required property var modelData
            ui: modelData
            sharedPortrait: tutorial.ui?.fereImg ?? null
            readonly property real head: tutorial.headerBottom + Theme.gap
            readonly property real foot: tutorial.height - height - Theme.margin
            x: Theme.margin
            // The bubble stands at the head, or at the foot where what the step points at lies at the
            // head (a step may ask for the foot): its words never lie under a highlight.
            y: {
                const atFoot = modelData?.bubbleLow ?? false;
                const first = atFoot ? foot : head;
                const other = atFoot ? head : foot;
                return tutorial.covered(first, height) > tutorial.covered(other, height) ? other : first;
            }
            width: tutorial.width - 2 * Theme.margin
            height: implicitHeight
        }
    }
}
