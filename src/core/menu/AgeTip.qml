import QtQuick

// The age-rating tip.
Dialog {
    id: root

    Label {
        ui: root.ui.txAgeTip
        width: parent.width
        lineHeight: 1.3
    }

    Button {
        ui: root.ui.btnCloseAgeTip
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
