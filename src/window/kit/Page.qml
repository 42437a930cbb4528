import QtQuick

// One screen: a lacquer header with the figures given in `figures`, then the painted scene `sprite`
// and the body, which scroll together when the window is short; a `footer` (a tab bar) stays below.
// On a short screen the painting gives up height, down to `sceneLeast`, so that the body's column, or
// the part of it down to `firstScreenEnd`, fits without scrolling; what still does not fit scrolls.
// An AdaptDevice node as `adapt` moves the figures down by its shift on tall screens, and the header
// grows by as much; `headerBottom` is where it ends, for what a screen lays over its scene.
Rectangle {
    id: page

    property var ui: null
    property var adapt: null
    readonly property real shift: page.adapt?.position?.[1] ?? 0
    readonly property real headerBottom: header.height
    property string sprite
    property int sceneHeight: 230
    property int sceneLeast: page.sceneHeight
    // The last item of the column that the painting makes room for; the whole column when null. Its
    // place in the column does not depend on the painting above it.
    property Item firstScreenEnd: null
    readonly property real firstScreenHeight: page.firstScreenEnd ? page.firstScreenEnd.y + page.firstScreenEnd.height
                                                                  : column.implicitHeight
    // The painting as drawn: as tall as asked where the screen has room, else down to its floor.
    readonly property int shownSceneHeight: page.sprite === "" ? 0
        : Math.round(Math.max(Math.min(page.sceneLeast, page.sceneHeight),
                              Math.min(page.sceneHeight,
                                       body.height - page.firstScreenHeight - 2 * Theme.margin - Theme.gap)))
    property alias figures: figureRow.data
    property alias footer: footerArea.data
    property int footerHeight: 0
    // The column's items stand closer, for a screen with no titled card whose plaque needs room above.
    property bool tight: false
    default property alias content: column.data
    property alias body: body

    color: Theme.paper
    visible: page.ui?.active ?? true

    Flickable {
        id: body
        objectName: "pageBody"
        anchors.top: header.bottom
        anchors.bottom: footerArea.top
        width: parent.width
        contentWidth: width
        contentHeight: scene.height + column.implicitHeight + 2 * Theme.margin + Theme.gap
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        flickDeceleration: 2500

        Picture {
            id: scene
            visible: page.sprite !== ""
            width: body.width
            height: page.shownSceneHeight
            sprite: page.sprite
            crop: true
        }

        Column {
            id: column
            x: Theme.margin
            y: scene.height + Theme.margin + Theme.gap
            width: body.width - 2 * Theme.margin
            spacing: page.tight ? Theme.gap : Theme.gap + Theme.plaqueHeight / 2 + 4
        }

        ScrollMark {
            flickable: body
        }
    }

    Rectangle {
        id: header
        width: parent.width
        height: Theme.headerHeight + page.shift
        color: Theme.lacquer

        Row {
            id: figureRow

            readonly property int gaps: Math.max(0, figureRow.children.length - 1)
            // The figures' widths at full size, summed again whenever one of them changes.
            property real natural: 0

            function refit() {
                let width = 0;
                for (let i = 0; i < figureRow.children.length; ++i)
                    width += figureRow.children[i].natural ?? figureRow.children[i].implicitWidth;
                figureRow.natural = width;
            }

            // The share of its natural width each figure gets, so that the row stays inside the header.
            readonly property real fit: Math.min(1, (header.width - 2 * figureRow.x - figureRow.gaps * 16)
                                                    / Math.max(1, figureRow.natural))

            x: Theme.margin + 8
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: page.shift / 2
            spacing: figureRow.fit < 1 ? 16 : Math.min(40, (header.width - 2 * figureRow.x - figureRow.natural)
                                                               / Math.max(1, figureRow.gaps))
            onChildrenChanged: figureRow.refit()
        }

        Rectangle {
            y: parent.height - Theme.rule
            width: parent.width
            height: Theme.rule
            color: Theme.gold
        }
    }

    Item {
        id: footerArea
        anchors.bottom: parent.bottom
        width: parent.width
        height: page.footerHeight
    }
}
