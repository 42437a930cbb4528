pragma ComponentBehavior: Bound
import QtQuick

// The view of a plain or red-dot tab group: a bar over the group's tabs, given by name in display order.
// A tab shows the text of its child "label" and, in the red-dot family, its child "dot". A tap goes to
// the tab's node; the group decides whether the tab changes, and the bar follows its "selected".
Rectangle {
    id: view

    property var group: null
    property var tabNames: []

    implicitWidth: Theme.designWidth
    implicitHeight: 88
    visible: view.group?.active ?? true
    color: Theme.lacquer

    Rectangle {
        width: parent.width
        height: Theme.rule
        color: Theme.gold
    }

    Row {
        id: row
        x: Theme.margin
        y: Theme.gap
        spacing: 8

        Repeater {
            model: view.tabNames

            Tappable {
                id: tab

                required property string modelData
                readonly property var node: view.group ? view.group[tab.modelData] : null
                readonly property bool chosen: tab.node?.selected ?? false

                ui: tab.node
                width: (view.width - 2 * Theme.margin - (view.tabNames.length - 1) * row.spacing) / Math.max(1, view.tabNames.length)
                height: Math.max(Theme.target, view.height - 2 * Theme.gap)

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: tab.chosen ? Theme.gold : Theme.lacquerLight
                }

                Label {
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, tab.width - 12)
                    text: tab.node?.label?.text ?? ""
                    color: tab.chosen ? Theme.ink : Theme.paper
                    font.pixelSize: Theme.title
                    shrink: true
                    horizontalAlignment: Text.AlignHCenter
                }

                Rectangle {
                    visible: tab.node?.dot?.active ?? false
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 6
                    width: Theme.dotSize
                    height: Theme.dotSize
                    radius: Theme.dotSize / 2
                    color: Theme.dot
                    border.color: Theme.card
                    border.width: Theme.rule
                }
            }
        }
    }
}
