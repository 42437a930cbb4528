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

    Panel { ui: root.ui.TalentShow; view: "TalentShow" }

    CloseButton {
        ui: root.ui.btnCloseClan
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: (Theme.headerHeight - height) / 2
    }

    Panel { ui: root.ui.TalentUpGradeTab; view: "TalentUpGradeTab" }
}
