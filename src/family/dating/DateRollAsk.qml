import QtQuick

// The roll's confirmation: what meeting someone new costs.
Dialog {
    id: root

    title: root.ui?.tx_ui_rollFere?.text ?? ""

    Label { ui: root.ui?.txRollFereAsk ?? null; width: parent.width; lineHeight: 1.2 }
    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Button { ui: root.ui?.btnRollCancel ?? null; text: root.ui?.tx_ui_cancel?.text ?? ""; tone: "paper" }
        Button { ui: root.ui?.btnRollSure ?? null; text: root.ui?.tx_ui_rollFereSure?.text ?? ""; tone: "jade" }
    }
}
