import QtQuick

// One groove: empty, holding an heirloom, or locked with its price.
Item {
    id: groove

    property var ui: null

    width: 150
    height: 190

    Tappable {
        ui: groove.ui?.btn ?? null
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: 14
            color: Theme.card
            border.color: (groove.ui?.filled ?? false) ? Theme.gold : Theme.edge
            border.width: 3
        }
        ProgressionHeirloomFace {
            ui: groove.ui
            size: 96
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
        }
    }
    Tappable {
        visible: groove.ui?.objLock?.active ?? false
        ui: groove.ui?.objLock?.btnUnlock ?? null
        anchors.fill: parent

        Rectangle { anchors.fill: parent; radius: 14; color: Theme.track; border.color: Theme.edge; border.width: 3 }
        Picture { sprite: "ui/padlock"; width: 60; height: 60; anchors.centerIn: parent; anchors.verticalCenterOffset: -20 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 50
            spacing: 4
            Picture { sprite: "ui/diamond"; width: 28; height: 28 }
            Label { ui: groove.ui?.objLock?.txUnlockCost ?? null; font.pixelSize: Theme.leastText }
        }
    }
}
