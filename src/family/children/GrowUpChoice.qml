pragma ComponentBehavior: Bound
import QtQuick

// How a child is raised: four ways, each with its yearly cost; the chosen one is lit.
Row {
    id: root

    property var ui: null

    spacing: 6
    visible: root.ui?.active ?? true

    Repeater {
        model: ["tg0", "tg1", "tg2", "tg3"]

        Tappable {
            id: way

            required property string modelData
            readonly property var node: root.ui?.[way.modelData] ?? null

            ui: way.node
            width: (root.width - 3 * root.spacing) / 4
            height: 72

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: (way.node?.on ?? false) ? Theme.jade : Theme.paper
                border.color: Theme.edge
                border.width: Theme.rule
            }
            Column {
                anchors.centerIn: parent
                width: parent.width - 8
                Label {
                    ui: way.node?.txTitle ?? null
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: (way.node?.on ?? false) ? Theme.card : Theme.ink
                    shrink: true
                }
                Label {
                    ui: way.node?.txCost ?? null
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.small
                    color: (way.node?.on ?? false) ? Theme.card : Theme.fadedInk
                    shrink: true
                }
            }
        }
    }
}
