import QtQuick

// Calling a child home from its work or its post.
Dialog {
    id: root

    title: root.ui?.tx_ui_childBeBack?.text ?? ""

    Label { ui: root.ui?.txTitle ?? null; width: parent.width; lineHeight: 1.2 }
    Button { ui: root.ui?.btnOk ?? null; text: root.ui?.tx_ui_childBeBackSure?.text ?? ""; tone: "jade"; anchors.horizontalCenter: parent.horizontalCenter }
}
