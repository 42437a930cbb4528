pragma ComponentBehavior: Bound
import QtQuick

// Attacking one land: pay the cost, pick up to three kinds of troops against its weaknesses, roll up to
// four generals, and march.
Dialog {
    id: root

    Row {
        spacing: Theme.gap
        Picture { ui: root.ui.icon; width: 150; height: 100 }
        Column {
            spacing: 2
            Label { ui: root.ui.txName; font.bold: true; font.pixelSize: Theme.title }
            Row { spacing: 6; Label { ui: root.ui.captionFightValue; color: Theme.fadedInk; font.pixelSize: Theme.small } Label { ui: root.ui.txFightValue; font.pixelSize: Theme.small } }
            Row { spacing: 6; Label { ui: root.ui.captionEnemyAsset; color: Theme.fadedInk; font.pixelSize: Theme.small } Label { ui: root.ui.txEnemyAsset; font.pixelSize: Theme.small } }
            Row { spacing: 6; Label { ui: root.ui.captionCost; color: Theme.fadedInk; font.pixelSize: Theme.small } Label { ui: root.ui.txFightCost; font.pixelSize: Theme.small } }
        }
    }
    Label { ui: root.ui.txMoney; color: Theme.fadedInk }

    Column {
        visible: root.ui.objPayCostAsk.active
        width: parent.width
        spacing: Theme.gap
        Label { ui: root.ui.objPayCostAsk.txPayCostAsk; width: parent.width }
        Button { ui: root.ui.objPayCostAsk.btnPay; anchors.horizontalCenter: parent.horizontalCenter }
    }

    Column {
        visible: root.ui.objPart_Choose.active
        width: parent.width
        spacing: Theme.gap

        Label { ui: root.ui.objPart_Choose.txWeak; width: parent.width; font.pixelSize: Theme.small }
        Row {
            spacing: Theme.gap
            Button { ui: root.ui.objPart_Choose.btnTypeChoose; tone: "paper" }
            Button { ui: root.ui.objPart_Choose.btnWeak; tone: "paper" }
        }
        Label { ui: root.ui.objPart_Choose.txTypeChoose; width: parent.width; font.bold: true }

        Grid {
            columns: 2
            spacing: Theme.gap
            Repeater {
                model: [root.ui.objPart_Choose.tfContentGeneral.slot0, root.ui.objPart_Choose.tfContentGeneral.slot1,
                        root.ui.objPart_Choose.tfContentGeneral.slot2, root.ui.objPart_Choose.tfContentGeneral.slot3]
                Rectangle {
                    id: slot
                    required property var modelData
                    visible: slot.modelData?.active ?? false
                    width: (root.cardWidth - 2 * Theme.margin - Theme.gap) / 2
                    // As tall as the general's portrait, name and button need.
                    height: Math.max(150, general.implicitHeight + 2 * Theme.gap)
                    radius: Theme.radius
                    color: (slot.modelData?.bg?.alpha ?? 0) > 0 ? (slot.modelData?.bg?.color ?? Theme.paper) : Theme.paper
                    border.color: Theme.gold
                    border.width: Theme.rule
                    Tappable {
                        visible: slot.modelData?.imgPlus?.active ?? false
                        ui: slot.modelData?.btnUnlock ?? null
                        anchors.fill: parent
                        Label { anchors.centerIn: parent; text: "+"; font.pixelSize: Theme.big; color: Theme.gold }
                        Label { anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter; text: slot.modelData?.btnUnlock?.text ?? ""; color: Theme.fadedInk }
                    }
                    Column {
                        id: general
                        visible: slot.modelData?.objMsg?.active ?? false
                        anchors.centerIn: parent
                        spacing: 4
                        Portrait { ui: slot.modelData?.icon ?? null; width: 64; height: 64; anchors.horizontalCenter: parent.horizontalCenter }
                        Label { ui: slot.modelData?.objMsg?.txName ?? null; anchors.horizontalCenter: parent.horizontalCenter; font.bold: true; color: Theme.ink }
                        Button { ui: slot.modelData?.objMsg?.btnReroll ?? null; text: slot.modelData?.objMsg?.txQuality?.text ?? ""; tone: "paper"; width: 200 }
                    }
                }
            }
        }
    }

    // The march and the retreat stay in view while the generals scroll.
    buttons: [
        Button {
            ui: root.ui.objPart_Choose.btnBattle
            visible: (root.ui.objPart_Choose.active ?? false) && (root.ui.objPart_Choose.btnBattle.active ?? false)
            anchors.horizontalCenter: parent.horizontalCenter
        },
        Button { ui: root.ui.btnEscape; tone: "paper"; anchors.horizontalCenter: parent.horizontalCenter }
    ]

    Panel { parent: root; ui: root.ui.objRollGenearlAsk; view: "ArmyRollAsk" }
    Panel { parent: root; ui: root.ui.armyTypeChooseTab; view: "ArmyTypeChoice" }
    Panel { parent: root; ui: root.ui.armyOvercomeMsg; view: "ArmyWeakness" }
}
