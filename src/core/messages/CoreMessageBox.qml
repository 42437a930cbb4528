import QtQuick

// One message of a chain: its text, and the close button that shows the next.
Dialog {
    id: root

    Label {
        ui: root.ui.txText
        width: parent.width
        lineHeight: 1.3
        horizontalAlignment: (root.ui?.txText?.alignment ?? "center") === "left" ? Text.AlignLeft : Text.AlignHCenter
    }
}
