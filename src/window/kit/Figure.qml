import QtQuick

// A figure of the header: a small caption over a large gold number (a Label node's text or `value`).
// In a row that would overflow the header, the row gives each figure a share `fit` of its natural
// width, and the number shrinks to it rather than running off the screen.
Column {
    id: figure

    property string caption
    property var ui: null
    property string value: figure.ui?.text ?? ""
    // The width the figure would take at full size, whatever it is given.
    readonly property real natural: Math.max(captionLabel.implicitWidth, valueLabel.implicitWidth)
    readonly property real fit: figure.parent?.fit ?? 1

    spacing: 2
    onNaturalChanged: figure.parent?.refit?.()

    Label {
        id: captionLabel
        text: figure.caption
        color: Theme.edge
        font.pixelSize: Theme.small
    }

    Label {
        id: valueLabel
        width: Math.min(valueLabel.implicitWidth, figure.natural * figure.fit)
        text: figure.value
        color: Theme.gold
        font.pixelSize: Theme.title
        font.bold: true
        shrink: true
    }
}
