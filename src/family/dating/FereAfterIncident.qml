import QtQuick

// What came of the jealousy: who stayed and who left.
Dialog {
    id: root

    title: "风波过后"

    Label { ui: root.ui?.txContent ?? null; width: parent.width; lineHeight: 1.2 }
}
