pragma ComponentBehavior: Bound
import QtQuick

// The rows of a List node laid out in a grid; it drags and takes the wheel. `columns` sets the cell
// width from the grid's width.
GridView {
    id: grid

    property var ui: null
    property int columns: 4

    model: grid.ui?.rows ?? []
    visible: grid.ui?.active ?? true
    clip: true
    cellWidth: Math.floor(grid.width / Math.max(1, grid.columns))
    cellHeight: grid.cellWidth + 28
    boundsBehavior: Flickable.StopAtBounds
    flickDeceleration: 2500

    ScrollMark {
        flickable: grid
    }
}
