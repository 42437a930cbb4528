pragma ComponentBehavior: Bound
import QtQuick

// Choosing what to build: the known industries, the rest as unknown, and the chosen one's figures.
Dialog {
    id: root

    RowGrid {
        id: grid
        ui: root.ui?.tf_Content ?? null
        columns: 3
        width: parent.width
        height: 330

        delegate: Tappable {
            id: entry
            required property var modelData
            ui: entry.modelData.choose_Btn
            width: grid.cellWidth - 6
            height: grid.cellHeight - 6

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: Theme.paper
                border.color: (entry.modelData.image_Hight?.active ?? false) ? Theme.vermilion : Theme.edge
                border.width: Theme.rule
            }
            Picture {
                ui: entry.modelData.itemBg_Image
                visible: !(entry.modelData.industry_Image?.active ?? false)
                anchors.centerIn: parent
                width: parent.width / 2
                height: width
                opacity: 0.5
            }
            Picture { ui: entry.modelData.industry_Image; x: 6; y: 6; width: parent.width - 12; height: parent.height - 60 }
            Label { ui: entry.modelData.industry_Name; anchors.bottom: parent.bottom; anchors.bottomMargin: 26; x: 6; width: parent.width - 12; shrink: true }
            Label { ui: entry.modelData.typeGroup?.txType ?? null; visible: entry.modelData.typeGroup?.active ?? false; anchors.bottom: parent.bottom; anchors.bottomMargin: 4; x: 6; color: Theme.jade; font.pixelSize: Theme.small }
        }
    }

    // The chosen trade's figures, or the hint before a pick, in a band kept as tall as the longest
    // trade's figures: a pick that grew the dialog would move it up on a short window, and the cards with
    // it under the player's pointer.
    Item {
        width: parent.width
        height: Math.max(details.implicitHeight, tip.implicitHeight, 6 * lines.lineSpacing + 2 * details.spacing)

        FontMetrics {
            id: lines
            font.pixelSize: Theme.body
        }
        Column {
            id: details
            visible: root.ui?.hasChoose_Obj?.active ?? false
            width: parent.width
            spacing: 4
            Label { ui: root.ui?.hasChoose_Obj?.industry_des_Text ?? null; width: parent.width }
            Label { ui: root.ui?.hasChoose_Obj?.industry_bTime_Text ?? null; color: Theme.fadedInk }
            Label { ui: root.ui?.hasChoose_Obj?.industry_bCost_Text ?? null; font.bold: true }
        }
        Label {
            id: tip
            ui: root.ui?.notChoose_Obj?.not_chooseTip_Text ?? null
            visible: root.ui?.notChoose_Obj?.active ?? false
            width: parent.width
            color: Theme.fadedInk
        }
    }
    Button { ui: root.ui?.btnBuild ?? null; anchors.horizontalCenter: parent.horizontalCenter }
}
