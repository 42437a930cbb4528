pragma ComponentBehavior: Bound
import QtQuick

// The rows of a List node (`ui.rows`), drawn by `delegate`; it drags and takes the wheel.
// Each delegate gets the row's view as `modelData`.
ListView {
    id: list

    property var ui: null

    model: list.ui?.rows ?? []
    visible: list.ui?.active ?? true
    clip: true
    spacing: 6
    boundsBehavior: Flickable.StopAtBounds
    flickDeceleration: 2500
    reuseItems: false

    ScrollMark {
        flickable: list
    }
}
