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

    Repeater {
        model: tutorial.ui?.steps?.rows ?? []

        GuidStepPanel {
            required property var modelData
            ui: modelData
            sharedPortrait: tutorial.ui?.fereImg ?? null
            x: Theme.margin
            // A step whose controls fill the top of the screen asks for its bubble at the foot.
            y: (modelData?.bubbleLow ?? false) ? tutorial.height - height - Theme.margin : tutorial.headerBottom + Theme.gap
            width: tutorial.width - 2 * Theme.margin
            height: implicitHeight
        }
    }
}
