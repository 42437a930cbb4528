import QtQuick

// A horizontal strip from an AutoMediate node (`ui`) over its content node (`content`): the cards, the
// children of this item, stand in a row at the content's position, which the node moves. A drag hands
// the pointer to the node, which lets the row follow and, at the drag's end, glides the nearest card to
// the middle.
Item {
    id: strip

    property var ui: null
    property var content: null
    property real spacing: 0
    default property alias cards: row.data

    // The cards it cuts off at its edges come into view by drags.
    readonly property bool kitScrolls: true

    width: strip.ui?.width ?? 0
    height: strip.ui?.height ?? 0
    clip: true

    Row {
        id: row
        x: strip.content?.position?.[0] ?? 0
        height: strip.height
        spacing: strip.spacing
    }

    DragHandler {
        target: null
        yAxis.enabled: false
        onActiveChanged: strip.ui?.gesture(active ? "begin" : "end", centroid.position.x)
        onCentroidChanged: {
            if (active)
                strip.ui?.gesture("move", centroid.position.x);
        }
    }
}
