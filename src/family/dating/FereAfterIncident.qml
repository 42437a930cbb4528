import QtQuick

// What came of the jealousy: who stayed and who left.
Dialog {
    id: root

    title: root.ui?.tx_ui_afterIncidentTitle?.text ?? ""

    Label { ui: root.ui?.txContent ?? null; width: parent.width; lineHeight: 1.2 }
}
