import QtQuick

// Asked when the window is closed in the middle of a life: leave, or go on living it.
Dialog {
    id: root

    Label {
        ui: root.ui.txText
        width: parent.width
        lineHeight: 1.3
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap
        Button { ui: root.ui.btnLeave; tone: "paper" }
        Button { ui: root.ui.btnStay }
    }
}
