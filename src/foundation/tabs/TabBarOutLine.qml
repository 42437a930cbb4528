pragma ComponentBehavior: Bound
import QtQuick

// The view of an outlined tab group: the active tab is drawn larger, in its high colour, with its
// label framed. Tabs are given by name in display order; each has a child "label".
Row {
    id: view

    property var group: null
    property var tabNames: []

    visible: view.group?.active ?? true
    spacing: Theme.gap

    Repeater {
        model: view.tabNames

        Tappable {
            id: tab

            required property string modelData
            readonly property var node: view.group ? view.group[tab.modelData] : null
            readonly property bool outlined: tab.node?.label?.outline ?? false

            ui: tab.node
            width: tab.node?.width || 120
            height: Math.max(Theme.target, tab.node?.height || 56)

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: tab.node?.selected ? Theme.card : Theme.paper
                border.color: tab.outlined ? Theme.gold : Theme.edge
                border.width: tab.outlined ? 2 * Theme.rule : Theme.rule
            }

            Label {
                anchors.centerIn: parent
                width: Math.min(implicitWidth, tab.width - 12)
                ui: tab.node?.label ?? null
                font.pixelSize: Theme.title
                shrink: true
            }
        }
    }
}
