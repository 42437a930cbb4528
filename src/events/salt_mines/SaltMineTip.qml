import QtQuick

// Why a salt-mine deal cannot be made.
Dialog {
    id: root

    Label { ui: root.ui.HintText; width: parent.width }
}
