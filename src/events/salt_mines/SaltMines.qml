pragma ComponentBehavior: Bound
import QtQuick

// The business panel's salt-mine page: the year's salt price and common risk, a button per mine, and
// the selected mine's detail with its speed and its deal.
Page {
    id: root

    required property var ui
    readonly property var mines: root.ui.m_SalinaCtrl
    readonly property var detail: root.ui.m_SalinaCtrl.salina_Detail

    sprite: "scenes/bank"
    sceneHeight: 200
    figures: [
        Figure { caption: root.mines.price_Caption.text; ui: root.mines.price_Text },
        Figure { caption: root.mines.risk_Caption.text; ui: root.mines.risk_coal_Text }
    ]

    Row {
        spacing: Theme.gap
        Button { ui: root.ui.coalMine_btn; tone: "gold" }
        Button { ui: root.ui.btnExplain; tone: "paper" }
    }

    Card {
        title: root.ui.coalMine_btn.text
        width: parent.width

        Grid {
            columns: 4
            spacing: 8
            Repeater {
                model: root.mines.parent_Transform.rows
                Tappable {
                    id: mine
                    required property var modelData
                    ui: mine.modelData
                    width: (root.width - 2 * Theme.margin - 2 * Theme.margin - 3 * 8) / 4
                    height: width + 30
                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radius
                        color: mine.modelData.selected ? "#f6e1c8" : mine.modelData.owned ? "#e3efe6" : Theme.paper
                        border.color: mine.modelData.selected ? Theme.vermilion : Theme.edge
                        border.width: Theme.rule
                    }
                    Picture { ui: mine.modelData.bg_Image; x: 6; y: 4; width: parent.width - 12; height: width }
                    Picture { ui: mine.modelData.close_state_Obj; x: parent.width - 34; y: 4; width: 30; height: 30 }
                    RichLabel { ui: mine.modelData.name_Text; y: parent.height - 30; width: parent.width; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.leastText }
                }
            }
        }
    }

    Card {
        visible: root.detail.active
        title: root.detail.name_text.text
        width: parent.width

        Row {
            spacing: Theme.gap
            Label { ui: root.detail.reserves_Caption; color: Theme.fadedInk }
            Label { ui: root.detail.reserves_text; font.bold: true }
        }
        ProgressBar { width: parent.width; value: root.detail.reserves_slider.max > 0 ? root.detail.reserves_slider.value / root.detail.reserves_slider.max : 0 }
        Row {
            spacing: Theme.gap
            Label { ui: root.detail.ownRisk_Caption; color: Theme.fadedInk }
            Label { ui: root.detail.risk_text; font.bold: true }
        }
        Label { ui: root.detail.riskState_text; width: parent.width; color: Theme.vermilion }
        Row {
            spacing: Theme.gap
            Label { ui: root.detail.income_Caption; color: Theme.fadedInk }
            Label { ui: root.detail.incom_text; font.bold: true }
            Label { ui: root.detail.years_Caption; color: Theme.fadedInk }
            Label { ui: root.detail.year_text; font.bold: true }
        }
        Label { visible: root.detail.bg_bannerState.active || root.detail.bg_closeState.active; text: root.detail.year_text.text; color: Theme.vermilion; font.bold: true }
        Flow {
            width: parent.width
            spacing: 6
            Repeater {
                model: [root.detail.state_01_button, root.detail.state_02_button, root.detail.state_03_button,
                        root.detail.state_04_button, root.detail.state_05_button]
                Button {
                    required property var modelData
                    ui: modelData ?? null
                    tone: modelData?.selected ? "vermilion" : "paper"
                    width: (root.width - 4 * Theme.margin - 2 * 6) / 3
                }
            }
        }
        Row {
            spacing: Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter
            Column {
                visible: root.detail.buy_Obj.active
                Button { ui: root.detail.buy_Obj; tone: "jade" }
                Label { ui: root.detail.buy_Obj.buyValue_text; anchors.horizontalCenter: parent.horizontalCenter }
            }
            Column {
                visible: root.detail.buy_Obj_drama_s3.active
                Button { ui: root.detail.buy_Obj_drama_s3; tone: "jade" }
                Label { ui: root.detail.buy_Obj_drama_s3.buyValue_text_drama_s3; anchors.horizontalCenter: parent.horizontalCenter }
            }
            Column {
                visible: root.detail.sale_Obj.active
                Button { ui: root.detail.sale_Obj }
                Label { ui: root.detail.sale_Obj.saleValue_text; anchors.horizontalCenter: parent.horizontalCenter }
            }
        }
    }

    Panel { parent: root; ui: root.mines.m_Deal; view: "SaltMineDeal" }
    Panel { parent: root; ui: root.mines.m_Tip; view: "SaltMineTip" }
    Panel { parent: root; ui: root.ui.BBC_Explain; view: "SaltMineExplain" }
}
