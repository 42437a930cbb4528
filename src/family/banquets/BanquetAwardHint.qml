import QtQuick

// A banquet's reward or a new banquet level.
Dialog {
    id: root

    Label { ui: root.ui?.textMSG ?? null; width: parent.width; lineHeight: 1.2 }
}
