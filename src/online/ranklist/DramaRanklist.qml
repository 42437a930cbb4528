pragma ComponentBehavior: Bound
import QtQuick

// The scenario rank window: the result of a scenario life with its reward, or a season's list alone.
Dialog {
    id: root

    readonly property var result: root.ui?.DramaRanklistHasReward?.objBg ?? null
    readonly property var view: (root.result?.active ?? false) ? root.ui.DramaRanklistHasReward : (root.ui?.DramaRanklistNoReward ?? null)

    Row {
        spacing: Theme.gap
        visible: root.result?.active ?? false
        Picture { ui: root.result?.icon ?? null; width: 80; height: 80 }
        Label { ui: root.result?.txResultTitle ?? null; width: root.cardWidth - 80 - Theme.gap - 2 * Theme.margin; font.bold: true }
    }
    Label { ui: root.result?.txPlayerReward ?? null; width: root.cardWidth - 2 * Theme.margin }
    Label {
        ui: (root.result?.active ?? false) ? (root.result?.txRewardType_hasReward ?? null)
                                           : (root.ui?.DramaRanklistNoReward?.objBg?.txRewardType_noReward ?? null)
        color: Theme.fadedInk
    }
    Label { ui: root.view?.txLocalNote ?? null; color: Theme.fadedInk; font.pixelSize: Theme.small; width: root.cardWidth - 2 * Theme.margin }
    Label { text: root.view?.objLoading?.text ?? ""; visible: root.view?.objLoading?.active ?? false }
    Label { text: root.view?.objNetUnsteady?.text ?? ""; visible: root.view?.objNetUnsteady?.active ?? false; color: Theme.vermilion }
    Button { ui: root.view?.btnReconnect ?? null; tone: "jade" }

    Repeater {
        model: root.view?.objBg?.tfContent?.rows ?? []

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
                Label { ui: row.modelData.txValue; width: 140; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignRight; shrink: true }
            }
        }
    }

    Button { ui: root.result?.btnGameover ?? null; visible: root.result?.active ?? false }
    Button { ui: root.ui?.DramaRanklistNoReward?.objBg?.btnClose ?? null; tone: "paper" }
}
