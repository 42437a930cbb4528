import QtQuick

// The minors' notice: the permitted hours, and the one way out.
Dialog {
    id: root

    title: root.ui?.txTitle?.text ?? ""

    Label {
        ui: root.ui?.txContent ?? null
        width: parent.width
        lineHeight: 1.3
    }

    Button {
        ui: root.ui?.ok_Button ?? null
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
