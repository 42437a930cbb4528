import QtQuick

// One sound switch: its icon, whether it is on, and the button that turns it over.
Row {
    id: row

    property var ui: null

    spacing: Theme.gap

    Picture {
        ui: row.ui?.icon ?? null
        width: Theme.target
        height: Theme.target
        visible: sprite !== ""
    }

    Button {
        ui: row.ui?.btn ?? null
        tone: "paper"
    }

    Label {
        ui: row.ui?.tx ?? null
        anchors.verticalCenter: parent.verticalCenter
        font.bold: true
    }
}
