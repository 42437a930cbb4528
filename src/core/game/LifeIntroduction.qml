import QtQuick

// The introduction that opens a normal life.
Dialog {
    id: root

    Label {
        ui: root.ui.txIntrduce
        width: parent.width
        lineHeight: 1.3
    }

    Button {
        ui: root.ui.btnCloseIntrduce
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
