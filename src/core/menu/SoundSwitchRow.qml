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

    // The switch's name and state read as part of it: a tap on them is a tap on the switch, which the
    // rules still judge.
    Item {
        width: words.width
        height: Theme.buttonHeight

        Row {
            id: words
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gap

            Label {
                text: row.ui?.btn?.text ?? ""
                font.bold: true
            }

            Label {
                ui: row.ui?.tx ?? null
                color: Theme.fadedInk
            }
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: row.ui?.btn?.tap()
        }
    }
}
