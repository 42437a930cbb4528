import QtQuick

// A door of the menu: a button with its red dot and, while it is locked, a padlock.
Item {
    id: door

    property var ui: null
    property var dot: null
    property var lock: null

    width: (parent?.width ?? 3 * Theme.target * 3) / 3 - Theme.gap
    height: Theme.buttonHeight
    visible: door.ui?.active ?? true

    Button {
        ui: door.ui
        tone: "paper"
        anchors.fill: parent
    }

    Picture {
        sprite: "ui/padlock"
        visible: door.lock?.active ?? false
        width: 28
        height: 28
        x: 4
        anchors.verticalCenter: parent.verticalCenter
    }

    Rectangle {
        visible: door.dot?.active ?? false
        width: Theme.dotSize
        height: Theme.dotSize
        radius: width / 2
        color: Theme.dot
        x: parent.width - width - 4
        y: 2
    }
}
