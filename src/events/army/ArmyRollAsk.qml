import QtQuick

// The price of a general, asked before the roll.
Dialog {
    id: root

    Label { ui: root.ui.txRollGenearlAskTitle; width: parent.width }
    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Button { ui: root.ui.btnRollCancel; tone: "paper" }
        Button { ui: root.ui.btnRollYes }
    }
}
