import QtQuick

// A thin mark at the right edge that shows where a list is scrolled to, when it has more than it shows.
Rectangle {
    id: mark

    required property Flickable flickable

    visible: mark.flickable.visibleArea.heightRatio < 1
    x: mark.flickable.width - width - 2
    y: mark.flickable.visibleArea.yPosition * mark.flickable.height
    width: 4
    height: Math.max(24, mark.flickable.visibleArea.heightRatio * mark.flickable.height)
    radius: 2
    color: Theme.edge
    opacity: 0.8
}
