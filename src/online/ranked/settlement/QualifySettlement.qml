pragma ComponentBehavior: Bound
import QtQuick

// The settlement of a ranked life: the final order with the places, the box marks and the player's
// change of the integral, the talent points, and the buttons on to the box and the level panel.
Dialog {
    id: root

    title: root.ui?.text ?? ""

    // Drawn only while the screen is captured for a share.
    Row {
        visible: root.ui?.objShareContent?.active ?? false
        spacing: Theme.gap
        Picture { sprite: "ui/seal_stamp"; width: 56; height: 56 }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: root.cardWidth - 2 * Theme.margin - 56 - Theme.gap
            Label { ui: root.ui?.objShareContent?.txShareTitle ?? null; font.bold: true; color: Theme.vermilion; width: parent.width }
            Label { ui: root.ui?.objShareContent?.txShareName ?? null; width: parent.width; shrink: true }
        }
    }

    Repeater {
        model: root.ui?.tfContent?.rows ?? []

        Rectangle {
            id: row
            required property var modelData
            width: root.cardWidth - 2 * Theme.margin
            height: 60
            radius: Theme.radius
            color: row.modelData.bg?.active ? Theme.gold : Theme.card
            border.color: Theme.edge
            border.width: Theme.rule

            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: Theme.gap
                spacing: Theme.gap / 2
                Item {
                    width: 44
                    height: 44
                    Picture { ui: row.modelData.imgTop; anchors.fill: parent }
                    Picture { ui: row.modelData.imgTaopao; anchors.fill: parent }
                    Label { ui: row.modelData.txRank; anchors.centerIn: parent; font.bold: true }
                }
                Column {
                    width: row.width - 44 - 36 - 120 - 3 * Theme.gap
                    Label { ui: row.modelData.txName; shrink: true; width: parent.width }
                    Label { ui: row.modelData.txIntegral; color: Theme.vermilion; font.pixelSize: Theme.small; visible: row.modelData.imgIntegral?.active ?? false }
                }
                Picture { ui: row.modelData.box; width: 36; height: 36 }
                Label { ui: row.modelData.txAsset; width: 120; horizontalAlignment: Text.AlignRight; shrink: true }
            }
        }
    }

    // The talent points the life brought, beside their mark.
    Row {
        spacing: Theme.gap / 2
        visible: root.ui?.txTalentPoint?.active ?? false
        Picture { sprite: "ui/talent"; width: 32; height: 32; anchors.verticalCenter: parent.verticalCenter }
        Label { ui: root.ui?.txTalentPoint ?? null; font.bold: true; color: Theme.vermilion; anchors.verticalCenter: parent.verticalCenter }
    }

    buttons: Flow {
        width: root.cardWidth - 2 * Theme.margin
        spacing: Theme.gap
        Button { ui: root.ui?.objStmRewardBtn ?? null; tone: "gold" }
        Button { ui: root.ui?.objBtnDoubleAd ?? null; tone: "jade" }
        Button { ui: root.ui?.objBtnNormalShare ?? null; tone: "paper" }
        Button { ui: root.ui?.objBtnOk ?? null }
    }
}
