import QtQuick

// The offer of the end-of-life challenge.
Dialog {
    id: root

    Label { ui: root.ui.txOffer; width: parent.width; lineHeight: 1.3 }
    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Button { ui: root.ui.btnDecline; tone: "paper" }
        Button { ui: root.ui.btnOK }
    }
}
