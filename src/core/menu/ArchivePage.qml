import QtQuick

// A page of the profile archive that another feature draws. The archive window keeps the space below
// its lanterns free while such a page is lit, and the page lays itself out in that space: 196 units from
// the top of the window to 55 from its bottom, within the window's card. Its node sits on the popup
// layer, so that it is drawn over the window.
Item {
    id: page

    default property alias content: area.data
    readonly property real areaWidth: area.width
    readonly property real areaHeight: area.height

    anchors.fill: parent

    Item {
        id: area
        x: (page.width - Theme.designWidth) / 2 + Theme.margin / 2 + Theme.margin
        y: 196
        width: Theme.designWidth - Theme.margin - 2 * Theme.margin
        height: page.height - 196 - 55
    }
}
