pragma ComponentBehavior: Bound
import QtQuick

// The quality tabs of a tab's heirloom lists and the list of the tab shown.
Column {
    id: lists

    property var ui: null

    spacing: Theme.gap

    TabBar { ui: lists.ui?.tabs ?? null; width: lists.width; height: 64 }

    Repeater {
        model: lists.ui?.rows ?? []

        Item {
            id: page
            required property var modelData
            // A grid makes the cells near its view even while hidden: a quality's cells are made when
            // its page is first shown, not with the tab.
            property bool shown: false
            visible: page.modelData?.active ?? false
            width: lists.width
            height: visible ? lists.height - 76 : 0
            onVisibleChanged: page.shown = page.shown || page.visible
            Component.onCompleted: page.shown = page.visible

            Label { ui: page.modelData?.txEmpty ?? null; anchors.centerIn: parent; color: Theme.fadedInk }
            RowGrid {
                id: grid
                ui: page.shown ? (page.modelData?.tfContent ?? null) : null
                anchors.fill: parent
                columns: 4
                cellHeight: 162

                delegate: ProgressionHeirloomCell {
                    required property var modelData
                    item: modelData
                    width: grid.cellWidth
                }
            }
        }
    }
}
