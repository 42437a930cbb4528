import QtQuick

// The menu's start step of the tutorial: the guide's words over the painted town, pointing at the start
// of the first life. The dimming is a view of the top layer.
Item {
    id: guide

    required property var ui

    z: 210

    GuidStepPanel {
        ui: guide.ui?.startStep ?? null
        x: Theme.margin
        y: Theme.headerHeight + Theme.gap
        width: guide.width - 2 * Theme.margin
        height: implicitHeight
    }
}
