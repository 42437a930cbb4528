import QtQuick

// A level reward was claimed: what it unlocked, in words and in a picture.
Dialog {
    id: root

    Picture {
        ui: root.ui?.reward_Img ?? null
        anchors.horizontalCenter: parent.horizontalCenter
        // The popup's sizes are those of the art it was drawn for; the card shows them at a fifth.
        width: Math.min(parent.width, (root.ui?.reward_Img?.width ?? 0) / 5)
        height: (root.ui?.reward_Img?.height ?? 0) / 5
    }
    Label { ui: root.ui?.tip_text ?? null; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    Button { ui: root.ui?.btnClose ?? null; tone: "gold"; anchors.horizontalCenter: parent.horizontalCenter }
}
