import QtQuick

// Scenario 4's price limit: buying on would end the life with no reward.
Dialog {
    id: root

    Label { ui: root.ui.txContent; width: parent.width; lineHeight: 1.3 }
    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Button { ui: root.ui.btnCancel; tone: "paper" }
        Button { ui: root.ui.btnBuy }
    }
}
