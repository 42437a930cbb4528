pragma ComponentBehavior: Bound
import QtQuick

// The year-start summary: a box for each kind of income with its rows, the year's total, and a rain
// of coins whose size follows the income's share of the hero's fortune.
Dialog {
    id: root

    readonly property var boxes: root.ui.rfContent

    title: root.ui.tx_ui_summaryTitle.text

    SummaryBox { box: root.boxes.MsgSummaryBox_BBC; kind: "income"; width: parent.width }
    SummaryBox { box: root.boxes.MsgSummaryBox_Income; kind: "income"; width: parent.width }
    SummaryBox { box: root.boxes.MsgSummaryBox_Fere; kind: "fere"; width: parent.width }
    SummaryBox { box: root.boxes.MsgSummaryBox_Child; kind: "child"; width: parent.width }
    SummaryBox { box: root.boxes.MsgSummaryBox_Heirloom; kind: "heirloom"; width: parent.width }

    Label {
        ui: root.ui.all_Income_text
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        font.bold: true
        color: Theme.vermilion
    }

    // The coins fall behind the boxes and the total, so that no figure is covered while they fly.
    Item {
        width: parent.width
        height: 1
        z: -1

        CoinFlight { ui: root.ui.psMoneyRain1; count: 6; from: Qt.point(root.width / 2, -200); to: Qt.point(root.width / 2, 0) }
        CoinFlight { ui: root.ui.psMoneyRain2; count: 12; from: Qt.point(root.width / 2, -300); to: Qt.point(root.width / 2, 0) }
        CoinFlight { ui: root.ui.psMoneyRain3; count: 20; from: Qt.point(root.width / 2, -400); to: Qt.point(root.width / 2, 0) }
    }
}
