pragma ComponentBehavior: Bound
import QtQuick

// The career tiers: one card per category with its counter's progress and the claim of a reached tier.
ArchivePage {
    id: root

    required property var ui

    Column {
        width: root.areaWidth
        height: root.areaHeight
        spacing: Theme.gap

        Label { ui: root.ui.txTitle; font.pixelSize: Theme.title; color: Theme.vermilion }
        Label { ui: root.ui.AwardShow?.Text_Award ?? null; visible: root.ui.AwardShow?.active ?? false; color: Theme.jade }

        RowList {
            id: list
            ui: root.ui.content
            width: parent.width
            height: root.areaHeight - y

            delegate: Rectangle {
                id: row
                required property var modelData
                width: list.width
                // As tall as its lines: a long description wraps to a second.
                height: Math.max(112, info.implicitHeight + 2 * info.y)
                radius: Theme.radius
                color: (modelData?.Btn_Get?.active ?? false) ? "#fbe8c4" : Theme.card
                border.color: Theme.edge
                border.width: Theme.rule

                Picture { ui: row.modelData?.Img_Head ?? null; x: 10; y: 14; width: 80; height: 80 }
                Column {
                    id: info
                    x: 100; y: 10
                    width: parent.width - 230
                    spacing: 4
                    Label { ui: row.modelData?.Text_Name ?? null; font.bold: true; shrink: true; width: parent.width }
                    Label { ui: row.modelData?.Text_Msg ?? null; width: parent.width; color: Theme.fadedInk; font.pixelSize: Theme.leastText }
                    ProgressBar {
                        visible: row.modelData?.Slider_Schedule?.active ?? false
                        width: parent.width
                        height: 20
                        value: (row.modelData?.Slider_Schedule?.value ?? 0) / Math.max(1, row.modelData?.Slider_Schedule?.max ?? 1)
                    }
                    Label { ui: row.modelData?.Text_NotReach ?? null; color: Theme.fadedInk; font.pixelSize: Theme.leastText }
                }
                Column {
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 4
                        Picture { sprite: "ui/talent"; width: 28; height: 28 }
                        Label { ui: row.modelData?.Img_Award ?? null; color: Theme.vermilion }
                    }
                    Button { ui: row.modelData?.Btn_Get ?? null; tone: "gold"; width: 110 }
                }
            }
        }
    }
}
