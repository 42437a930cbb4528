import QtQuick

// The ancestral hall, where the talents that shape every new life are bought: the talent tree over the
// whole screen, and the hall's close button on the tree's header.
Item {
    id: root

    required property var ui

    anchors.fill: parent
    z: root.ui?.layer ?? 100

    // The hall takes every tap that its tree does not.
    MouseArea { anchors.fill: parent }

    Panel { ui: root.ui.TalentShow; view: "TalentShow" }

    CloseButton {
        ui: root.ui.btnCloseClan
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: (Theme.headerHeight - height) / 2
    }
}
