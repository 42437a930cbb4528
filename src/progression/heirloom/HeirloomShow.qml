import QtQuick

// The heirloom panel: the purse, three tabs (boxes, grooves, star-up) and the tab shown.
Rectangle {
    id: root

    required property var ui

    color: Theme.paper
    MouseArea { anchors.fill: parent }

    Rectangle {
        id: header
        width: parent.width
        height: Theme.headerHeight
        color: Theme.lacquer
        Label { ui: root.ui.txTitle; x: Theme.margin + 8; anchors.verticalCenter: parent.verticalCenter; color: Theme.gold; font.pixelSize: Theme.title }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 76
            anchors.verticalCenter: parent.verticalCenter
            spacing: 16
            Picture { sprite: "ui/talent"; width: 30; height: 30 }
            Label { ui: root.ui.txPoints; color: Theme.card }
            Picture { sprite: "ui/diamond"; width: 30; height: 30 }
            Label { ui: root.ui.txDiamonds; color: Theme.card }
        }
        CloseButton { ui: root.ui.btnClose; anchors.right: parent.right; anchors.rightMargin: Theme.margin; anchors.verticalCenter: parent.verticalCenter }
    }
    TabBar {
        id: tabs
        ui: root.ui.tabs
        anchors.top: header.bottom
        width: parent.width
        height: 76
    }
    Item {
        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        Panel { ui: root.ui.HeirloomLottery; view: "HeirloomLottery" }
        Panel { ui: root.ui.HeirloomEquip; view: "HeirloomEquip" }
        Panel { ui: root.ui.HeirloomUpStar; view: "HeirloomUpStar" }
    }
    Panel { ui: root.ui.HeirloomGetItemAni; view: "HeirloomGetItemAni" }
    Panel { ui: root.ui.HeirloomEquipItemMsg; view: "HeirloomEquipItemMsg" }
    Panel { ui: root.ui.HeirloomEquip?.HeirloomUnlockGroove_Equip ?? null; view: "HeirloomUnlockGroove_Equip" }
    Panel { ui: root.ui.HeirloomUpStar?.HeirloomUpStarHint ?? null; view: "HeirloomUpStarHint" }
    Panel { ui: root.ui.HeirloomUpStar?.objCostEquipedItemAskTab ?? null; view: "HeirloomEatEquipped" }
}
