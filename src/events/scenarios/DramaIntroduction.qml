import QtQuick

// The introduction that opens a scenario life; its close starts the life's messages.
Dialog {
    id: root

    Label {
        ui: root.ui.txDramaIntrodution
        width: parent.width
        lineHeight: 1.3
    }

    Button {
        ui: root.ui.btnCloseIntroduction
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
