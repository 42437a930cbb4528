import QtQuick

// The kit page's dialog: a person met in the market.
Dialog {
    id: root

    Portrait {
        anchors.horizontalCenter: parent.horizontalCenter
        sprite: "kit/partner"
        width: 150
        height: 150
    }

    Label {
        ui: root.ui.txBody
        width: parent.width
        lineHeight: 1.3
    }

    Button {
        ui: root.ui.btnOk
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
