import QtQuick

// The real-name service agreement, read from the real-name panel; agreeing ticks its box.
Dialog {
    id: root

    title: root.ui?.txXieyiTitle?.text ?? ""

    RichLabel { ui: root.ui?.txXieyiContent ?? null; width: parent.width }

    buttons: Button { ui: root.ui?.btnAgreeXieyi ?? null; anchors.horizontalCenter: parent.horizontalCenter }
}
