import QtQuick

// Selling the house: what was spent, and that half comes back.
Dialog {
    id: root
    Label { ui: root.ui?.txContent ?? null; width: parent.width }
    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Button { ui: root.ui?.btnClose ?? null; tone: "paper" }
        Button { ui: root.ui?.btnSeal ?? null }
    }
}
