import QtQuick

// The tile that buys the next plot; its price turns red while the cash cannot pay it.
Tappable {
    id: root

    // The Industry_Land_pf node.
    property var tile: null

    ui: root.tile?.unlock_btn ?? null
    visible: root.tile?.active ?? false

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.card
        border.color: Theme.gold
        border.width: Theme.rule
    }
    Picture {
        sprite: "industry/plot_locked"
        anchors.centerIn: parent
        width: parent.width - 24
        height: parent.height - 60
    }
    Label {
        ui: root.tile?.unlock_btn?.unlockPrice_Text ?? null
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        color: (root.tile?.unlock_btn?.affordable ?? true) ? Theme.ink : Theme.vermilion
        font.bold: true
    }
}
