pragma ComponentBehavior: Bound
import QtQuick

// The scenario picker of the menu: a strip of scenario cards, today's chosen and in the middle, with the
// chosen one's story, goal and rules, the day's plays and the start. A drag slides the strip, and the
// card it leaves nearest the middle is chosen.
Dialog {
    id: root

    AutoMediate {
        ui: root.ui.tabStrip
        content: root.ui.tfContent_tabBtn
        spacing: 12
        anchors.horizontalCenter: parent.horizontalCenter

        Repeater {
            model: root.ui.tfContent_tabBtn.rows
            Tappable {
                id: tab
                required property var modelData
                ui: tab.modelData
                width: tab.modelData.width
                height: tab.modelData.height
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: tab.modelData.selected ? Theme.vermilion : Theme.paper
                    border.color: Theme.gold
                    border.width: Theme.rule
                }
                Picture {
                    ui: tab.modelData.icon
                    width: 96
                    height: 96
                    y: 8
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                Label {
                    y: 110
                    x: 4
                    width: parent.width - 8
                    horizontalAlignment: Text.AlignHCenter
                    ui: tab.modelData.txName
                    color: tab.modelData.selected ? Theme.card : Theme.ink
                    font.bold: true
                    shrink: true
                }
            }
        }
    }

    Item {
        width: parent.width
        height: 150
        Picture { ui: root.ui.bg; anchors.fill: parent; crop: true }
    }

    Label { ui: root.ui.txOpenDay; width: parent.width; color: Theme.fadedInk }
    Label { ui: root.ui.txBg; width: parent.width; lineHeight: 1.3 }
    Rectangle {
        visible: root.ui.objHint.active
        width: parent.width
        height: notToday.implicitHeight + 2 * Theme.gap
        radius: Theme.radius
        color: Theme.paper
        border.color: Theme.vermilion
        Label { id: notToday; x: Theme.gap; y: Theme.gap; width: parent.width - 2 * Theme.gap; text: root.ui.objHint.text ?? ""; color: Theme.vermilion }
    }
    Label { ui: root.ui.objGoal.txGoal; width: parent.width; font.bold: true; visible: root.ui.objGoal.active }
    Repeater {
        model: [root.ui.objBan1, root.ui.objBan2, root.ui.objBan3, root.ui.objBan4, root.ui.objBan5, root.ui.objBan6, root.ui.objBan7]
        Label {
            required property var modelData
            visible: modelData?.active ?? false
            text: modelData?.text ?? ""
            width: parent.width
            font.pixelSize: Theme.small
            color: Theme.fadedInk
            lineHeight: 1.2
        }
    }

    // The start stays in view while the story and the rules scroll.
    buttons: [
        Row {
            id: actions
            spacing: Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter
            Column {
                id: startColumn
                spacing: 4
                Button { ui: root.ui.btnStart }
                Label { ui: root.ui.btnStart.txLimitTime; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.fadedInk }
            }
            Column {
                spacing: 4
                // The video's caption shrinks rather than push the start button off the card.
                VideoButton {
                    ui: root.ui.btnAD
                    text: root.ui.btnAD.txAD.text
                    width: Math.min(implicitWidth, actions.parent.width - startColumn.width - actions.spacing)
                }
            }
        },
        Button { ui: root.ui.btnRanklist; tone: "paper"; anchors.horizontalCenter: parent.horizontalCenter }
    ]
}
