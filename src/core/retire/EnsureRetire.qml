import QtQuick

// The retirement confirmation.
Dialog {
    id: root

    Label {
        ui: root.ui.txTitle
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap
        Button { ui: root.ui.btnCancel; tone: "paper" }
        Button { ui: root.ui.btnOk }
    }
}
