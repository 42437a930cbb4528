import QtQuick

// A door of the menu: a button with its red dot and, while it is locked, a padlock.
Item {
    id: door

    property var ui: null
    property var dot: null
    property var lock: null

    width: (parent?.width ?? 3 * Theme.target * 3) / 3 - Theme.gap
    height: Kit.shortStage ? Theme.target + 4 : Theme.buttonHeight
    visible: door.ui?.active ?? true

    readonly property bool locked: door.lock?.active ?? false

    Button {
        ui: door.ui
        tone: "paper"
        anchors.fill: parent
        // The caption keeps clear of the padlock: the button already keeps a margin of its own.
        lead: door.locked ? padlock.x + padlock.width + 4 - Theme.margin : 0
    }

    Picture {
        id: padlock
        sprite: "ui/padlock"
        visible: door.locked
        width: 28
        height: 28
        x: 8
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
