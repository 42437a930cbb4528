import QtQuick

// The port's income of the wheel's minutes, paid for a storyteller's session.
Dialog {
    id: root

    Label { ui: root.ui?.incomeMin_text ?? null; width: parent.width; lineHeight: 1.3 }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap
        Picture { sprite: "ui/coin"; width: 48; height: 48 }
        Label { ui: root.ui?.income_text ?? null; font.pixelSize: Theme.big; color: Theme.vermilion; wrapMode: Text.NoWrap }
    }
    VideoButton { ui: root.ui?.ad_btn ?? null; width: parent.width }
}
