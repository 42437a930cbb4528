pragma ComponentBehavior: Bound
import QtQuick

// The port's level rewards in table order: each with its icon, name, the level it needs and what it
// unlocks, and a claim button once the port reaches it.
Dialog {
    id: root

    Row {
        spacing: Theme.gap
        Label { text: root.ui?.lv_text?.caption ?? ""; color: Theme.fadedInk }
        Label { ui: root.ui?.lv_text ?? null; font.bold: true }
    }

    RowList {
        id: list
        ui: root.ui?.tf_Content ?? null
        width: parent.width
        height: 560
        currentIndex: root.ui?.scrollTo ?? 0

        delegate: Rectangle {
            id: row

            required property var modelData
            readonly property string look: row.modelData?.bg_img?.look ?? "locked"

            width: list.width - 10
            // A long description makes its row taller rather than running out of it.
            height: Math.max(112, desc.y + desc.implicitHeight + 10)
            radius: Theme.radius
            color: row.look === "claimable" ? "#f7e3b0" : row.look === "next" ? "#e6efe8" : Theme.paper
            border.color: row.look === "next" ? Theme.jade : Theme.edge
            border.width: row.look === "next" ? 3 : 1

            Picture { ui: row.modelData?.icon_img ?? null; x: 8; y: 14; width: 80; height: 80 }
            Portrait { ui: row.modelData?.icon_img_fere ?? null; x: 8; y: 14; width: 80; height: 80 }
            Label { ui: row.modelData?.name_text ?? null; x: 100; y: 8; font.bold: true; width: row.width - 250 }
            Label { ui: row.modelData?.lv_text ?? null; x: 100; y: 36; color: Theme.vermilion; wrapMode: Text.NoWrap }
            Label { id: desc; ui: row.modelData?.desc_text ?? null; x: 100; y: 60; width: row.width - 230; font.pixelSize: Theme.small }
            Button {
                ui: row.modelData?.getReward_btn ?? null
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 110
                tone: "gold"
            }
            Label {
                visible: row.modelData?.hasGet?.active ?? false
                text: row.modelData?.hasGet?.text ?? ""
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.jade
                font.bold: true
            }
            Label {
                visible: row.modelData?.notReach?.active ?? false
                text: row.modelData?.notReach?.text ?? ""
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.fadedInk
            }
        }
    }
}
