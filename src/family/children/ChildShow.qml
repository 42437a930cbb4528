pragma ComponentBehavior: Bound
import QtQuick

// The children tab: how many the house allows, and a line per child that opens its detail: the radar
// of the four callings, the traits as they show with age, how it is raised, and its work. Its dialogs
// are drawn by the life screen.
Column {
    id: root

    required property var ui

    visible: root.ui?.active ?? false
    spacing: Theme.gap

    Row {
        spacing: Theme.gap * 2
        Label { ui: root.ui?.txCurChildCount ?? null; font.bold: true }
        Label { ui: root.ui?.txChildLimit ?? null; color: Theme.fadedInk }
    }
    Label { ui: root.ui?.txNone ?? null; width: parent.width; color: Theme.fadedInk }

    Repeater {
        model: root.ui?.tfContent?.childRows?.rows ?? []

        Column {
            id: child

            required property var modelData
            readonly property var head: child.modelData?.head ?? null
            readonly property var content: child.modelData?.content ?? null

            width: root.width
            spacing: Theme.gap
            visible: child.head?.active ?? false

            ChildItemHead { head: child.head; width: parent.width }
            ChildItemContent { ui: child.content; width: parent.width }
        }
    }
}
