import QtQuick

// One heirloom of the book: its picture and quality, and its skill over all its stars.
Dialog {
    id: root

    title: root.ui?.Text_Name?.text ?? ""

    Item {
        width: 140; height: 140
        anchors.horizontalCenter: parent.horizontalCenter
        Picture { ui: root.ui.Img_Head; anchors.fill: parent }
        Picture { ui: root.ui.Img_Rank; width: 48; height: 48; x: parent.width - 30; y: -10 }
    }
    Label { ui: root.ui.Text_skillDescribe; width: parent.width; lineHeight: 1.2 }
}
