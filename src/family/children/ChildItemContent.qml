pragma ComponentBehavior: Bound
import QtQuick

// A child's detail: the radar of merchant, scholar, farmer and artisan, the three traits (masked until
// the age that shows them), the parent, how it is raised or what it does, and its buttons.
Rectangle {
    id: root

    property var ui: null

    visible: root.ui?.active ?? false
    height: visible ? body.implicitHeight + 2 * Theme.gap : 0
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.edge
    border.width: Theme.rule

    Column {
        id: body
        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * Theme.gap
        spacing: Theme.gap

        Row {
            spacing: Theme.gap
            RadarChart {
                values: root.ui?.radarMap?.points ?? []
                labels: [root.ui?.tx_ui_merchant?.text ?? "", root.ui?.tx_ui_scholar?.text ?? "",
                         root.ui?.tx_ui_farmer?.text ?? "", root.ui?.tx_ui_artisan?.text ?? ""]
                width: 220
                height: 220
            }
            Column {
                spacing: 6
                width: body.width - 220 - Theme.gap
                Label { ui: root.ui?.txParentName ?? null; color: Theme.fadedInk; width: parent.width; shrink: true }
                Row {
                    spacing: 6
                    Picture { ui: root.ui?.iconBuff ?? null; width: 36; height: 36 }
                    Picture { ui: root.ui?.iconBuff_gui ?? null; width: 36; height: 36 }
                }
                // A shown trait sits on the tint of its grade; a hidden one tells the age that shows it.
                Repeater {
                    model: [1, 2, 3]
                    Item {
                        id: trait
                        required property int modelData
                        readonly property var mask: root.ui?.["objCharacterMask" + trait.modelData] ?? null
                        readonly property var name: root.ui?.["txCharacter" + trait.modelData] ?? null
                        readonly property bool masked: trait.mask?.active ?? true
                        readonly property string grade: trait.name?.grade ?? ""
                        readonly property bool strong: trait.grade === "high" || trait.grade === "mid"
                        width: parent.width
                        height: chip.height
                        Rectangle {
                            id: chip
                            width: Math.min(trait.width, traitText.implicitWidth + 2 * Theme.gap)
                            height: traitText.implicitHeight + 8
                            radius: Theme.radius
                            color: trait.masked ? "transparent"
                                 : trait.grade === "high" ? Theme.vermilion
                                 : trait.grade === "mid" ? Theme.jade : Theme.track
                            Label {
                                id: traitText
                                anchors.centerIn: parent
                                width: Math.min(implicitWidth, trait.width - 2 * Theme.gap)
                                text: trait.masked ? (trait.mask?.text ?? "") : (trait.name?.text ?? "")
                                color: trait.masked ? Theme.disabledInk : trait.strong ? Theme.card : Theme.ink
                                font.bold: !trait.masked
                                shrink: true
                            }
                        }
                    }
                }
                Button { ui: root.ui?.objBtnChangeCharacter ?? null; text: root.ui?.tx_ui_childChangeCharacter?.text ?? ""; tone: "gold" }
            }
        }
        GrowUpChoice { ui: root.ui?.objGrowUp?.growUpToggles ?? null; visible: root.ui?.objGrowUp?.active ?? false; width: parent.width }
        Label { ui: root.ui?.objAdult?.txWorkTips ?? null; visible: root.ui?.objAdult?.active ?? false; width: parent.width }
        Column {
            visible: !(root.ui?.objGrowUp?.active ?? false)
            width: parent.width
            Label { ui: root.ui?.txTabTitle ?? null; width: parent.width; font.bold: true }
            Row {
                spacing: Theme.gap
                Label { ui: root.ui?.txTabEarnCaption ?? null; color: Theme.fadedInk }
                Label { ui: root.ui?.txTabEarn ?? null; color: Theme.jade; font.bold: true }
            }
            Row {
                spacing: Theme.gap
                Label { ui: root.ui?.txTabPayBackCaption ?? null; color: Theme.fadedInk }
                Label { ui: root.ui?.txTabPayBack ?? null; color: Theme.jade; font.bold: true }
            }
        }
        Flow {
            width: parent.width
            spacing: Theme.gap
            Button { ui: root.ui?.btnWorkBySelf ?? null; text: root.ui?.tx_ui_childWorkBySelf?.text ?? ""; tone: "jade" }
            Button { ui: root.ui?.btnAsHost ?? null; text: root.ui?.tx_ui_childAsHost?.text ?? ""; tone: "gold" }
            Button { ui: root.ui?.btnCallBackHome ?? null; text: root.ui?.tx_ui_childBeBack?.text ?? ""; tone: "paper" }
            Button { ui: root.ui?.btnPickUp ?? null; text: root.ui?.tx_ui_childPickUp?.text ?? ""; tone: "paper" }
        }
    }
}
