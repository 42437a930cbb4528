import QtQuick

// One partner of the album: the portrait, the skill, and the voice to play.
Dialog {
    id: root

    title: root.ui?.Text_Name?.text ?? ""

    Picture { ui: root.ui?.Img_Fere ?? null; width: 200; height: 250; anchors.horizontalCenter: parent.horizontalCenter }
    Label { ui: root.ui?.Text_SKill ?? null; width: parent.width; lineHeight: 1.2 }
    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Button { ui: root.ui?.btnPlaySound ?? null; text: root.ui?.tx_ui_archivePlaySound?.text ?? ""; tone: "jade" }
        Button { ui: root.ui?.btnCloseMsg ?? null; text: root.ui?.tx_ui_archiveCloseMsg?.text ?? ""; tone: "paper" }
    }
}
