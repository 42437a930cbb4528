import QtQuick

// The outcome of a mood event.
Dialog {
    id: root

    Label { ui: root.ui?.m_hint ?? null; width: parent.width; lineHeight: 1.3 }
    Button { ui: root.ui?.btnOk ?? null; tone: "jade"; anchors.horizontalCenter: parent.horizontalCenter }
}
