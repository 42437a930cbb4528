import QtQuick

// One badge: its picture, name and condition.
Dialog {
    id: root

    title: root.ui?.Text_Name?.text ?? ""

    Picture { ui: root.ui.Img_Head; width: 120; height: 120; anchors.horizontalCenter: parent.horizontalCenter }
    Label { ui: root.ui.Text_Logy; width: parent.width; horizontalAlignment: Text.AlignHCenter; lineHeight: 1.2 }
}
