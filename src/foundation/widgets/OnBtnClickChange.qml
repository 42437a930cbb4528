import QtQuick

// A button that swaps its picture and its label's colour while it is held down.
Tappable {
    id: button

    property string spriteNormal: ""
    property string spriteClick: ""
    property color colorNormal: Theme.paper
    property color colorClick: Theme.gold
    property alias text: caption.text

    implicitWidth: Math.max(Theme.target, caption.implicitWidth + 2 * Theme.margin)
    implicitHeight: Theme.buttonHeight

    Picture {
        anchors.fill: parent
        sprite: button.pressed ? button.spriteClick : button.spriteNormal
    }

    Label {
        id: caption
        anchors.centerIn: parent
        color: button.pressed ? button.colorClick : button.colorNormal
    }
}
