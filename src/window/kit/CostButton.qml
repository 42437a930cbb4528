import QtQuick

// A button that spends coins: a caption, then the price with a coin. The price turns vermilion on a
// light face when the player cannot afford it. From a Button node: `ui.text`, `ui.price`, `ui.affordable`.
Tappable {
    id: button

    property string text: button.ui?.text ?? ""
    property string price: button.ui?.price ?? ""
    property bool affordable: button.ui?.affordable ?? true

    implicitWidth: Math.max(Theme.target * 4, content.implicitWidth + 2 * Theme.margin + 8)
    implicitHeight: Theme.buttonHeight

    Pill {
        anchors.fill: parent
        color: !button.available ? Theme.disabled : button.affordable ? Theme.jade : Theme.card
        rim: button.affordable && button.available ? Theme.gold : Theme.vermilion
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8

        Label {
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            text: button.text
            color: !button.available ? Theme.disabledInk : button.affordable ? Theme.card : Theme.ink
            font.letterSpacing: 2
            wrapMode: Text.NoWrap
        }

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            sprite: "kit/coin"
            grey: !button.available
        }

        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: button.price
            color: !button.available ? Theme.disabledInk : button.affordable ? Theme.gold : Theme.vermilion
            font.bold: true
            wrapMode: Text.NoWrap
        }
    }
}
