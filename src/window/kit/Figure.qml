import QtQuick

// A figure of the header: a small caption over a large gold number (a Label node's text or `value`).
Column {
    id: figure

    property string caption
    property var ui: null
    property string value: figure.ui?.text ?? ""

    spacing: 2

    Label {
        text: figure.caption
        color: Theme.edge
        font.pixelSize: Theme.small
    }

    Label {
        text: figure.value
        color: Theme.gold
        font.pixelSize: Theme.title
        font.bold: true
        wrapMode: Text.NoWrap
    }
}
