pragma ComponentBehavior: Bound
import QtQuick

// The rank-list window: the national list and the last season's, with the player's place, the loading
// and unsteady-network states, and the note when the rows are this machine's own.
Dialog {
    id: root

    readonly property var tabs: root.ui?.tabCtrl_Normal ?? null
    readonly property var shown: (root.ui?.RanklistLast?.active ?? false) ? root.ui.RanklistLast : (root.ui?.RanklistNational ?? null)

    Row {
        spacing: Theme.gap
        Button { ui: root.tabs?.tabNational ?? null; tone: (root.ui?.RanklistNational?.active ?? false) ? "vermilion" : "paper" }
        Button { ui: root.tabs?.tabLast ?? null; tone: (root.ui?.RanklistLast?.active ?? false) ? "vermilion" : "paper" }
    }
    Row {
        spacing: Theme.gap
        Label { text: root.shown?.txPlayerNum?.label ?? ""; color: Theme.fadedInk }
        Label { ui: root.shown?.txPlayerNum ?? null; font.bold: true }
    }
    Label { ui: root.shown?.txLocalNote ?? null; color: Theme.fadedInk; font.pixelSize: Theme.small; width: root.cardWidth - 2 * Theme.margin }
    Label { text: root.shown?.objLoading?.text ?? ""; visible: root.shown?.objLoading?.active ?? false }
    Label { text: root.shown?.objNetUnsteady?.text ?? ""; visible: root.shown?.objNetUnsteady?.active ?? false; color: Theme.vermilion }
    Button { ui: root.shown?.btnReconnect ?? null; tone: "jade" }

    Repeater {
        model: root.shown?.tfContent?.rows ?? []

        Item {
            id: row
            required property var modelData
            width: root.cardWidth - 2 * Theme.margin
            height: 56

            Picture { ui: row.modelData.bg; anchors.fill: parent; fillMode: Image.Stretch }
            // The place, the name over its province, and the score: each column holds what a server
            // may send, as the row texts are made to fit.
            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: Theme.margin
                spacing: Theme.gap
                Label { ui: row.modelData.txNum; width: 56; anchors.verticalCenter: parent.verticalCenter; font.bold: true; shrink: true }
                Column {
                    width: row.width - 56 - 140 - 2 * Theme.gap - 2 * Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    Label { ui: row.modelData.txName; width: parent.width; shrink: true }
                    Label { ui: row.modelData.txProvince; width: parent.width; color: Theme.fadedInk; font.pixelSize: Theme.small; shrink: true }
                }
                Label { ui: row.modelData.txMoney ?? row.modelData.txValue; width: 140; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignRight; shrink: true }
            }
        }
    }
}
