import QtQuick

// How the salt mines work.
Dialog {
    id: root

    Label { ui: root.ui.txContent; width: parent.width; lineHeight: 1.3 }
}
