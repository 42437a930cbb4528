import QtQuick

// Calling a child home from its work or its post.
Dialog {
    id: root

    title: "叫回家"

    Label { ui: root.ui?.txTitle ?? null; width: parent.width; lineHeight: 1.2 }
    Button { ui: root.ui?.btnOk ?? null; text: "叫回来"; tone: "jade"; anchors.horizontalCenter: parent.horizontalCenter }
}
