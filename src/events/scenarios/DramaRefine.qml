pragma ComponentBehavior: Bound
import QtQuick

// Scenario 1's furnace: the three tasks of this round, what finishing them brings, and the price of
// the next refining.
Dialog {
    id: root

    Repeater {
        model: root.ui.tfContent.rows

        Rectangle {
            id: task

            required property var modelData

            width: parent.width
            height: taskText.implicitHeight + 2 * Theme.gap
            radius: Theme.radius
            color: task.modelData.finished ? "#e3efe6" : Theme.paper
            border.color: task.modelData.finished ? Theme.jade : Theme.edge
            border.width: Theme.rule

            Column {
                id: taskText
                x: Theme.gap
                y: Theme.gap
                width: parent.width - 2 * Theme.gap
                spacing: 4
                Label { ui: task.modelData.txName; font.bold: true; width: parent.width }
                Label { ui: task.modelData.txContent; width: parent.width; font.pixelSize: Theme.small }
            }
        }
    }

    Label { ui: root.ui.txBoundary; width: parent.width; color: Theme.fadedInk }
    RichLabel { ui: root.ui.txBoundary1; width: parent.width }
    RichLabel { ui: root.ui.txBoundary2; width: parent.width }
    Label { ui: root.ui.txCost; width: parent.width; font.bold: true }

    Button { ui: root.ui.btnRefine; anchors.horizontalCenter: parent.horizontalCenter }
    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Button { ui: root.ui.btnTip; tone: "paper" }
        Button { ui: root.ui.btnRanklist; tone: "paper" }
    }
}
