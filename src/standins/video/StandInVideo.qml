import QtQuick

// The stand-in's rewarded video: our own picture of a storyteller's table, plainly marked as a
// stand-in, with its countdown, a skip button, and a close button once the reward is in.
Item {
    id: root

    required property var ui

    anchors.fill: parent
    visible: root.ui?.active ?? false

    Rectangle {
        anchors.fill: parent
        color: Theme.lacquer
    }

    // Taps outside the buttons go nowhere while the video plays.
    Tappable { anchors.fill: parent }

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        Picture {
            sprite: "services/stand_in_video"
            width: parent.width
            height: width * 400 / 540
        }
        Label {
            ui: root.ui?.txMark ?? null
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.gold
        }
        Label {
            ui: root.ui?.txCountdown ?? null
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.card
            font.pixelSize: Theme.title
        }
        Button {
            ui: root.ui?.btnSkip ?? null
            visible: root.ui?.btnSkip?.active ?? false
            tone: "paper"
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Button {
            ui: root.ui?.btnClose ?? null
            visible: root.ui?.btnClose?.active ?? false
            tone: "gold"
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
