import QtQuick

// A button with a second picture that takes the button's state at once, without a fade: white when
// normal or highlighted, grey when pressed, half-faded grey when disabled.
Tappable {
    id: button

    property string sprite: ""
    property string extSprite: ""
    readonly property color extColor: !button.available ? Qt.rgba(200 / 255, 200 / 255, 200 / 255, 128 / 255)
                                      : button.pressed ? Qt.rgba(200 / 255, 200 / 255, 200 / 255, 1) : "white"

    implicitWidth: Theme.target
    implicitHeight: Theme.buttonHeight

    Picture {
        anchors.fill: parent
        sprite: button.sprite
    }

    Picture {
        id: ext
        anchors.centerIn: parent
        width: parent.width * 0.8
        height: parent.height * 0.8
        sprite: button.extSprite
        opacity: button.extColor.a
    }

    // The tint over the second picture; white means none.
    Rectangle {
        anchors.fill: ext
        visible: button.extColor.r < 1
        color: Theme.pressed
        radius: Theme.radius
    }
}
