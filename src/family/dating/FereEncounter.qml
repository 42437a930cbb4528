import QtQuick

// A partner met: the half portrait, the name and the meeting words.
Dialog {
    id: root

    title: root.ui?.txName?.text ?? ""

    Picture { ui: root.ui?.icon ?? null; width: 160; height: 200; anchors.horizontalCenter: parent.horizontalCenter }
    Label { ui: root.ui?.txContent ?? null; width: parent.width; lineHeight: 1.2 }
}
