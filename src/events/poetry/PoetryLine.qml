import QtQuick

// One line of a poetry question: the poem's title or one of its two lines, the blank marked by a
// writing line where the missing words go.
Label {
    id: part
    width: parent.width
    horizontalAlignment: Text.AlignHCenter
    font.pixelSize: Theme.title
    color: (ui?.blank ?? false) ? Theme.vermilion : Theme.ink

    // The blank's marker: a writing line where the missing words go.
    Rectangle {
        visible: part.ui?.blank ?? false
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: parent.width * 0.6
        height: Theme.rule
        color: Theme.vermilion
    }
}
