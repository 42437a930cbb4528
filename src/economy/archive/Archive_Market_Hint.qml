import QtQuick

// The archive cannot be left with fewer than eight goods chosen: restore the saved choice?
Dialog {
    id: root
    Label { ui: root.ui?.txContent ?? null; width: parent.width }
    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Button { ui: root.ui?.btnNo ?? null; tone: "paper" }
        Button { ui: root.ui?.btnYes ?? null }
    }
}
