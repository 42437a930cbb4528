import QtQuick

// One sound switch: a button that carries the switch's icon, its name, and whether it is on. The icon
// greys at once while the button is held.
Row {
    id: row

    property var ui: null

    spacing: Theme.gap

    ButtonExt {
        ui: row.ui?.btn ?? null
        sprite: "ui/scroll_tile"
        extSprite: row.ui?.icon?.sprite ?? ""
        width: Theme.buttonHeight
        height: Theme.buttonHeight
    }

    Label {
        text: row.ui?.btn?.text ?? ""
        anchors.verticalCenter: parent.verticalCenter
        font.bold: true
    }

    Label {
        ui: row.ui?.tx ?? null
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.fadedInk
    }
}
