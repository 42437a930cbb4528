import QtQuick

// The greeting of the first visit: what the pastimes and the banquets are for.
Dialog {
    id: root

    title: root.ui?.tx_ui_entertain?.text ?? ""

    Label { ui: root.ui?.txContent ?? null; width: parent.width; lineHeight: 1.2 }
}
