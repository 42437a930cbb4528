pragma ComponentBehavior: Bound
import QtQuick

// The store: talent points for diamonds, and a page with the diamond video.
Dialog {
    id: root

    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Button { ui: root.ui?.tabTalent ?? null; tone: (root.ui?.StoreTalent?.active ?? false) ? "vermilion" : "paper" }
        Button { ui: root.ui?.tabDiamond ?? null; tone: (root.ui?.StoreDiamond?.active ?? false) ? "vermilion" : "paper" }
    }

    RowList {
        ui: root.ui?.StoreTalent?.tfContent ?? null
        visible: root.ui?.StoreTalent?.active ?? false
        width: parent.width
        height: Math.min(contentHeight, 480)

        delegate: Tappable {
            id: offer
            required property var modelData
            ui: offer.modelData
            width: ListView.view.width
            height: 84
            Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.paper; border.color: Theme.edge }
            Picture { ui: offer.modelData.icon; x: 8; y: 10; width: 64; height: 64 }
            Row {
                x: 84
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Label { ui: offer.modelData.txGet; font.pixelSize: Theme.title; font.bold: true }
                Label { ui: offer.modelData.txExGet; color: Theme.vermilion; anchors.verticalCenter: parent.verticalCenter }
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Picture { sprite: "ui/diamond"; width: 28; height: 28 }
                Label { ui: offer.modelData.txCost; font.bold: true }
            }
        }
    }

    Label {
        ui: root.ui?.StoreDiamond?.txTip ?? null
        visible: root.ui?.StoreDiamond?.active ?? false
        width: parent.width
    }

    WatchADGetDiamond {
        ui: root.ui?.StoreDiamond?.WatchADGetDiamond2 ?? null
        visible: (root.ui?.StoreDiamond?.active ?? false) && (root.ui?.StoreDiamond?.WatchADGetDiamond2?.active ?? false)
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Panel { ui: root.ui?.StoreTalent?.StoreExchangeTalent ?? null; view: "StoreExchangeTalent"; parent: Kit.scene ?? Kit.stage }
}
