import QtQuick

// One heirloom of a list: a tap opens it (equip tab) or puts it in a groove (star-up tab). It shows
// whether it is worn, whether it sits in a groove, and is dimmed and locked when its star does not fit.
Tappable {
    id: cell

    property var item: null

    ui: cell.item?.btn ?? null
    width: 120
    height: 158

    Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        radius: Theme.radius
        color: (cell.item?.bgMaskUpStarGroove?.active ?? false) ? "#f6dfae" : Theme.card
        border.color: (cell.item?.objHasEquiped?.active ?? false) ? Theme.jade : Theme.edge
        border.width: Theme.rule
    }
    ProgressionHeirloomFace {
        ui: cell.item
        size: 80
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        opacity: (cell.item?.dimmed ?? false) ? 0.4 : 1
    }
    Rectangle {
        visible: cell.item?.objHasEquiped?.active ?? false
        x: 6; y: 6; width: 30; height: 30; radius: 15
        color: Theme.jade
        Label { anchors.centerIn: parent; text: cell.item?.objHasEquiped?.text ?? ""; color: Theme.card; font.pixelSize: Theme.leastText }
    }
    Picture { visible: cell.item?.objLock?.active ?? false; sprite: "ui/padlock"; width: 36; height: 36; anchors.centerIn: parent }
}
