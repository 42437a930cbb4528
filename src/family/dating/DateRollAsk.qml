import QtQuick

// The roll's confirmation: what meeting someone new costs.
Dialog {
    id: root

    title: "寻访"

    Label { ui: root.ui?.txRollFereAsk ?? null; width: parent.width; lineHeight: 1.2 }
    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Button { ui: root.ui?.btnRollCancel ?? null; text: "算了"; tone: "paper" }
        Button { ui: root.ui?.btnRollSure ?? null; text: "去寻访"; tone: "jade" }
    }
}
