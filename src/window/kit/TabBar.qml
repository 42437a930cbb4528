pragma ComponentBehavior: Bound
import QtQuick

// A bar of tabs with red dots for news. From a node whose rows are Button nodes with `text`, `dot` and
// `selected`; or from `tabs` ([{text, dot}]) with `current` and `selected(index)`.
Rectangle {
    id: bar

    property var ui: null
    property var tabs: []
    property int current: 0

    signal selected(int index)

    readonly property var entries: bar.ui?.rows ?? bar.tabs

    implicitWidth: Theme.designWidth
    implicitHeight: 88
    visible: bar.ui?.active ?? true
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
            model: bar.entries

            Tappable {
                id: tab

                required property var modelData
                required property int index
                readonly property bool chosen: bar.ui ? (tab.modelData?.selected ?? false) : tab.index === bar.current

                ui: bar.ui ? tab.modelData : null
                width: (bar.width - 2 * Theme.margin - (bar.entries.length - 1) * row.spacing) / Math.max(1, bar.entries.length)
                height: bar.height - 2 * Theme.gap + 4
                onClicked: {
                    bar.current = tab.index;
                    bar.selected(tab.index);
                }

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: tab.chosen ? Theme.gold : Theme.lacquerLight
                }

                Label {
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, tab.width - 12)
                    text: tab.modelData?.text ?? ""
                    color: tab.chosen ? Theme.ink : Theme.paper
                    font.pixelSize: Theme.title
                    shrink: true
                    horizontalAlignment: Text.AlignHCenter
                }

                Rectangle {
                    visible: tab.modelData?.dot ?? false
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
