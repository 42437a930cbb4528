import QtQuick

// Help or about: a text to read.
Dialog {
    id: root

    Label {
        ui: root.ui.txText
        width: parent.width
        lineHeight: 1.3
    }
}
