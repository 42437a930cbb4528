import QtQuick

// The award of a right answer.
Dialog {
    id: root

    Picture { sprite: "ui/coin"; width: 72; height: 72; anchors.horizontalCenter: parent.horizontalCenter }
    Label { ui: root.ui.text_Award; anchors.horizontalCenter: parent.horizontalCenter; font.pixelSize: Theme.big; color: Theme.vermilion; font.bold: true }
}
