import QtQuick

// One message of a chain: its text, and the close button that shows the next.
Dialog {
    id: root

    Label {
        id: words
        readonly property bool centred: (root.ui?.txText?.alignment ?? "center") !== "left"
        ui: root.ui.txText
        width: parent.width
        // The box has no title plaque, so its close button stands over the first line's right end;
        // centred text keeps the same room on the left.
        rightPadding: Theme.target - 14
        leftPadding: words.centred ? words.rightPadding : 0
        lineHeight: 1.3
        horizontalAlignment: words.centred ? Text.AlignHCenter : Text.AlignLeft
    }
}
