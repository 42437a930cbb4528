import QtQuick

// The loading overlay between the menu and a life: the bar climbs while the scene loads and its hub
// starts, and the overlay goes when the hub is ready.
Item {
    id: root

    required property var ui

    anchors.fill: parent
    visible: root.ui.objLoading.active

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
    }

    Picture {
        sprite: "scenes/loading"
        anchors.fill: parent
        crop: true
    }

    MouseArea {
        anchors.fill: parent
    }

    Column {
        width: parent.width - 4 * Theme.margin
        x: 2 * Theme.margin
        y: parent.height - 160
        spacing: Theme.gap

        Label {
            text: root.ui.objLoading.tx_ui_loading.text
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
        }

        ProgressBar {
            width: parent.width
            value: (root.ui.objLoading.sd.value ?? 0) / 100
            text: root.ui.objLoading.txProcess.text
        }
    }
}
