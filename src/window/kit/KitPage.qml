pragma ComponentBehavior: Bound
import QtQuick

// Every component of the kit on one page, each driven by a node of the kit page (kit_page.h).
Page {
    id: root

    required property var ui

    sprite: "kit/town"
    footerHeight: 88
    figures: [
        Figure { caption: "现银"; ui: root.ui.money_UI },
        Figure { caption: "总资产"; ui: root.ui.totalMoney_UI },
        Figure { caption: "声望"; ui: root.ui.reputation_UI }
    ]
    footer: TabBar {
        ui: root.ui.tabs
        width: root.width
        height: root.footerHeight
    }

    Label {
        ui: root.ui.txStatus
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        color: Theme.vermilion
    }

    Card {
        title: "按钮"
        width: parent.width

        Flow {
            width: parent.width
            spacing: Theme.gap

            Button { ui: root.ui.btnPlain }
            Button { ui: root.ui.btnDisabled }
            CostButton { ui: root.ui.btnCost }
            CostButton { ui: root.ui.btnCostPoor }
            VideoButton { ui: root.ui.btnVideo }
        }
    }

    Card {
        title: "货单"
        width: parent.width

        RowList {
            id: goods
            ui: root.ui.goods
            width: parent.width
            height: 250

            delegate: Rectangle {
                id: row

                required property var modelData

                width: goods.width - 10
                height: 74
                radius: Theme.radius
                color: Theme.paper

                Tappable {
                    ui: row.modelData?.btn ?? null
                    anchors.fill: parent
                }
                Picture { ui: row.modelData?.icon ?? null; x: 6; y: 6; width: 62; height: 62 }
                Label { ui: row.modelData?.txName ?? null; x: 78; y: 8; font.bold: true; wrapMode: Text.NoWrap }
                Label { ui: row.modelData?.txDetail ?? null; x: 78; y: 38; color: Theme.fadedInk; wrapMode: Text.NoWrap }
                Picture { ui: row.modelData?.tipImg ?? null; x: 170; y: 20; width: 30; height: 30; visible: sprite !== "" }
                Button {
                    ui: row.modelData?.btnRemove ?? null
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: "卖光"
                    tone: "paper"
                    width: 132
                    height: 48
                }
            }
        }

        RowGrid {
            id: cells
            ui: root.ui.cells
            width: parent.width
            height: 128
            columns: 4
            cellHeight: 128
            flow: GridView.FlowTopToBottom

            delegate: Tappable {
                id: cell

                required property var modelData

                ui: modelData?.btn ?? null
                width: cells.cellWidth
                height: cells.cellHeight

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 4
                    radius: Theme.radius
                    color: Theme.paper
                    border.color: Theme.edge
                }
                Picture { ui: cell.modelData?.icon ?? null; x: (parent.width - width) / 2; y: 10; width: 72; height: 72 }
                Label {
                    ui: cell.modelData?.txName ?? null
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 86
                    wrapMode: Text.NoWrap
                }
            }
        }
    }

    Card {
        title: "调节"
        width: parent.width

        Slider { ui: root.ui.slider; width: parent.width }

        Row {
            spacing: Theme.gap

            Toggle { ui: root.ui.toggle }
            Label { ui: root.ui.txToggle; anchors.verticalCenter: parent.verticalCenter }
        }

        TextField { ui: root.ui.nameField; width: parent.width }
    }

    Card {
        title: "文字"
        width: parent.width

        RichLabel { ui: root.ui.txRich; width: parent.width }
        Label { ui: root.ui.txLong; width: parent.width; color: Theme.fadedInk; lineHeight: 1.2 }
    }

    Card {
        title: "人物"
        width: parent.width

        ProgressBar { ui: root.ui.progress; width: parent.width; text: "学识 62 / 100" }

        Row {
            spacing: Theme.gap * 2
            anchors.horizontalCenter: parent.horizontalCenter

            Portrait { ui: root.ui.portrait; width: 120; height: 120 }
            Picture { ui: root.ui.pictureGrey; width: 110; height: 120 }
            Picture { ui: root.ui.pictureSilhouette; width: 110; height: 120 }
        }
    }

    Card {
        title: "图表"
        width: parent.width

        RadarChart {
            ui: root.ui.radar
            width: parent.width
            height: 250
            labels: ["经商", "人缘", "学识", "体魄", "运气"]
        }
        PieChart {
            ui: root.ui.pie
            width: parent.width
            height: 170
            labels: ["茶叶", "稻米", "丝绸", "瓷器"]
        }
    }

    Card {
        id: effects
        title: "动静"
        width: parent.width

        Flow {
            width: parent.width
            spacing: Theme.gap

            Button {
                id: collect
                ui: root.ui.btnCoins
                tone: "gold"
                onPressedChanged: {
                    if (pressed)
                        stars.burst();
                }

                Sparkle { id: stars; anchors.fill: parent }
            }
            Button { ui: root.ui.btnDialog; tone: "jade" }
            Button { ui: root.ui.btnGuide; tone: "paper" }
        }
    }

    // The coins fly from the collect button to the money in the header.
    CoinFlight {
        parent: root
        ui: root.ui.coins
        z: 50
        source: collect
        to: Qt.point(90, 60)
    }

    Panel {
        parent: root
        ui: root.ui.dialog
        view: "KitDialog"
    }
}
