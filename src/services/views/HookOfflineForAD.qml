import QtQuick

// The tripled offline income, already in the port's chest.
Dialog {
    id: root

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap
        Picture { sprite: "ui/coin"; width: 48; height: 48 }
        Label { ui: root.ui?.income_text ?? null; font.pixelSize: Theme.big; color: Theme.vermilion; wrapMode: Text.NoWrap }
    }
    Button { ui: root.ui?.btnOk ?? null; tone: "jade"; anchors.horizontalCenter: parent.horizontalCenter }
}
