import QtQuick

// Eating a worn heirloom needs the player's yes.
Dialog {
    id: root

    Label { ui: root.ui.txAsk; width: parent.width }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap
        Button { ui: root.ui.btnAskOK; tone: "vermilion" }
        Button { ui: root.ui.btnAskCancel; tone: "paper" }
    }
}
