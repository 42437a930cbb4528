import QtQuick

// Buying or selling a salt mine, with its price.
Dialog {
    id: root

    Label { ui: root.ui.HintText; width: parent.width; lineHeight: 1.3 }
    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Button { ui: root.ui.buyButton; tone: "jade" }
        Button { ui: root.ui.saleButton }
    }
}
