pragma ComponentBehavior: Bound
import QtQuick

// The rival board: the eight contestants of a ranked life by assets, the board's age, the player's place,
// and either its OK button or, after the retirement, the button that runs the rivals' years.
Dialog {
    id: root

    title: root.ui?.text ?? ""
    backdrop: root.ui?.btnBgBt ?? null

    Row {
        spacing: Theme.gap
        Picture { ui: root.ui?.imgTabLU ?? null; width: 44; height: 44 }
        Picture { ui: root.ui?.imgTabTitle ?? null; width: root.cardWidth - 2 * 44 - 2 * Theme.gap - 2 * Theme.margin; height: 44 }
        Picture { ui: root.ui?.imgTabRU ?? null; width: 44; height: 44; mirror: true }
    }

    Row {
        spacing: Theme.gap
        Label { text: root.ui?.ageLabel ?? ""; color: Theme.fadedInk }
        Label { ui: root.ui?.txAge ?? null; font.bold: true }
        Label { ui: root.ui?.txMsgTip ?? null; color: Theme.vermilion }
    }

    Label {
        text: root.ui?.objLoading?.text ?? ""
        visible: root.ui?.objLoading?.active ?? false
        color: Theme.fadedInk
        width: root.cardWidth - 2 * Theme.margin
    }

    Repeater {
        model: root.ui?.tfContent?.rows ?? []

        Rectangle {
            id: row
            required property var modelData
            width: root.cardWidth - 2 * Theme.margin
            height: 56
            visible: row.modelData.active
            radius: Theme.radius
            color: row.modelData.isPlayer ? Theme.gold : Theme.card
            border.color: Theme.edge
            border.width: Theme.rule

            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: Theme.margin
                spacing: Theme.gap
                Label { ui: row.modelData.txRank; width: 28; font.bold: true }
                Column {
                    width: row.width - 28 - 150 - 3 * Theme.gap - 2 * Theme.margin
                    Label { ui: row.modelData.txName; shrink: true; width: parent.width }
                    Row {
                        spacing: Theme.gap
                        Label { ui: row.modelData.txProvince; color: Theme.fadedInk; font.pixelSize: Theme.small }
                        Label { ui: row.modelData.txRetiredYear; color: Theme.fadedInk; font.pixelSize: Theme.small }
                    }
                }
                Label { ui: row.modelData.txAsset; width: 150; horizontalAlignment: Text.AlignRight; shrink: true }
            }
        }
    }

    buttons: Row {
        spacing: Theme.gap
        Picture { ui: root.ui?.imgTabLD ?? null; width: 44; height: 44 }
        Button { ui: root.ui?.objBtnOk ?? null; tone: "jade" }
        Button { ui: root.ui?.objBtnNextYear ?? null }
        Picture { ui: root.ui?.imgTabRD ?? null; width: 44; height: 44; mirror: true }
    }
}
