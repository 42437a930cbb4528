import QtQuick

// The ships came home while the player was away: the time, the amount, the next reward to look
// forward to, and a video that adds twice as much again.
Dialog {
    id: root

    Label { ui: root.ui?.time_text ?? null; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap
        Picture { sprite: "ui/coin"; width: 48; height: 48 }
        Label { ui: root.ui?.income_text ?? null; font.pixelSize: Theme.big; color: Theme.vermilion; wrapMode: Text.NoWrap }
    }
    Row {
        visible: root.ui?.award?.active ?? false
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap
        Label { text: root.ui?.award?.caption ?? ""; color: Theme.fadedInk; anchors.verticalCenter: parent.verticalCenter }
        Picture { ui: root.ui?.award?.img_Award ?? null; width: 56; height: 56 }
        Label { ui: root.ui?.award?.text_Award_Name ?? null; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap
        VideoButton { ui: root.ui?.btnAD ?? null }
        Button { ui: root.ui?.btnClose ?? null; tone: "jade" }
    }
}
