pragma ComponentBehavior: Bound
import QtQuick

// The scenario picker of the menu: a tab per scenario, today's selected, with its story, goal and rules,
// the day's plays and the start.
Dialog {
    id: root

    Row {
        width: parent.width
        spacing: 6
        Repeater {
            model: root.ui.tfContent_tabBtn.rows
            Tappable {
                id: tab
                required property var modelData
                ui: tab.modelData
                width: (root.cardWidth - 2 * Theme.margin - 3 * 6) / 4
                height: Theme.target + 8
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: tab.modelData.selected ? Theme.vermilion : Theme.paper
                    border.color: Theme.gold
                    border.width: Theme.rule
                }
                Label {
                    anchors.centerIn: parent
                    width: parent.width - 8
                    horizontalAlignment: Text.AlignHCenter
                    ui: tab.modelData.txName
                    color: tab.modelData.selected ? Theme.card : Theme.ink
                    shrink: true
                }
            }
        }
    }

    Item {
        width: parent.width
        height: 150
        Picture { ui: root.ui.bg; anchors.fill: parent; crop: true }
        Picture { ui: root.ui.icon; width: 96; height: 96; x: Theme.gap; y: (parent.height - height) / 2 }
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
    }
    Button { ui: root.ui.btnRanklist; tone: "paper"; anchors.horizontalCenter: parent.horizontalCenter }
}
