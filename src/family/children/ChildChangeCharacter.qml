pragma ComponentBehavior: Bound
import QtQuick

// Rerolling a child's trait: the rerolls left and the three traits; a tap draws a new one, which
// flashes while it turns.
Dialog {
    id: root

    title: root.ui?.tx_ui_childChangeCharacter?.text ?? ""

    Label { ui: root.ui?.txCount ?? null; width: parent.width }
    Repeater {
        model: root.ui?.tfContent?.rows ?? []

        Tappable {
            id: trait
            required property var modelData
            required property int index
            readonly property bool turning: (root.ui?.ChildChangeCharacterAni?.active ?? false)
                                            && (root.ui?.ChildChangeCharacterAni?.target ?? -1) === trait.index
            ui: trait.modelData?.btn ?? null
            width: parent.width
            height: 56
            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: trait.turning ? Theme.gold : Theme.paper
                border.color: trait.modelData?.bg?.grade === "high" ? Theme.vermilion
                            : trait.modelData?.bg?.grade === "mid" ? Theme.jade : Theme.edge
                border.width: 3
            }
            Label { ui: trait.modelData?.txName ?? null; anchors.centerIn: parent; font.bold: true }
        }
    }
}
