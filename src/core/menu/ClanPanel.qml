import QtQuick

// The ancestral hall, where the talents that shape every new life are bought: the talent tree over the
// whole screen, the hall's close button on the tree's header, and a talent's dialog over both.
Item {
    id: root

    required property var ui

    anchors.fill: parent
    z: root.ui?.layer ?? 100

    // The hall takes every tap that its tree does not.
    MouseArea { anchors.fill: parent }

    Panel { id: tree; ui: root.ui.TalentShow; view: "TalentShow" }

    CloseButton {
        ui: root.ui.btnCloseClan
        // Over the tree, whose header would hide it, and under a talent's dialog, which draws above both.
        z: (tree.z + upgrade.z) / 2
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: (Theme.headerHeight - height) / 2
    }

    Panel { id: upgrade; ui: root.ui.TalentUpGradeTab; view: "TalentUpGradeTab" }
}
