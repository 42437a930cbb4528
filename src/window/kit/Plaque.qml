import QtQuick

// The dark lacquer plaque with a gold rim that carries a card's or dialog's title.
Rectangle {
    id: plaque

    property alias text: heading.text
    property real maxWidth: Theme.designWidth

    width: Math.min(heading.implicitWidth + 48, plaque.maxWidth)
    height: Theme.plaqueHeight
    radius: 6
    color: Theme.lacquer
    border.color: Theme.gold
    border.width: Theme.rule

    Label {
        id: heading
        anchors.centerIn: parent
        width: Math.min(implicitWidth, plaque.maxWidth - 24)
        horizontalAlignment: Text.AlignHCenter
        color: Theme.gold
        font.pixelSize: Theme.body
        font.letterSpacing: 4
        shrink: true
    }
}
