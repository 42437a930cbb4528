import QtQuick

// About the game.
Dialog {
    id: root

    Label {
        ui: root.ui.txAbout
        width: parent.width
        lineHeight: 1.3
    }

    Button {
        ui: root.ui.btnCloseAbout
        tone: "paper"
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
