pragma ComponentBehavior: Bound
import QtQuick

// Every campaign of the life whose result has come, newest last; a row opens to tell the fight.
Dialog {
    id: root

    Label { ui: root.ui.txNoRecord; color: Theme.fadedInk }
    Repeater {
        model: root.ui.tfContent.rows
        Column {
            id: row
            required property var modelData
            width: parent.width
            spacing: 4
            Tappable {
                visible: row.modelData.head.objContent.active
                ui: row.modelData.head
                width: parent.width
                height: 56
                Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.paper; border.color: row.modelData.head.objContent.imgMsg.active ? Theme.vermilion : Theme.edge; border.width: Theme.rule }
                Picture { ui: row.modelData.head.objContent.iconState; x: 8; y: 6; width: 44; height: 44 }
                Label { ui: row.modelData.head.objContent.txName; x: 60; anchors.verticalCenter: parent.verticalCenter; width: parent.width - 120; shrink: true }
                Label { text: row.modelData.head.objContent.objTxfold.active ? "▲" : "▼"; x: parent.width - 36; anchors.verticalCenter: parent.verticalCenter; color: Theme.fadedInk }
            }
            Column {
                visible: row.modelData.content.active
                width: parent.width
                spacing: 4
                Label { ui: row.modelData.content.txTitle; width: parent.width; font.bold: true }
                Label { ui: row.modelData.content.txFightValue; width: parent.width }
                Label { ui: row.modelData.content.txResultOvercomeMul; width: parent.width; color: Theme.fadedInk }
                Label { ui: row.modelData.content.txResultAsset; width: parent.width; color: Theme.gain }
                Label { ui: row.modelData.content.txType; width: parent.width }
                RichLabel { ui: row.modelData.content.txGenerals; width: parent.width }
            }
        }
    }
}
