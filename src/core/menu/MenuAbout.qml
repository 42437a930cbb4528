import QtQuick

// About the game.
Dialog {
    id: root

    Label {
        ui: root.ui.txAbout
        width: parent.width
        lineHeight: 1.3
    }

    CloseButton {
        ui: root.ui.btnCloseAbout
        anchors.right: parent.right
    }
}
