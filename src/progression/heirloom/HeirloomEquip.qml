import QtQuick

// The equip tab: three grooves, what the chosen heirloom does, and the lists by quality.
Column {
    id: root

    required property var ui

    anchors.fill: parent
    anchors.margins: Theme.margin
    spacing: Theme.gap

    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        ProgressionGroove { ui: root.ui.grooves?.groove0 ?? null }
        ProgressionGroove { ui: root.ui.grooves?.groove1 ?? null }
        ProgressionGroove { ui: root.ui.grooves?.groove2 ?? null }
    }
    Label { ui: root.ui.txSkillDiscribe; width: parent.width; color: Theme.fadedInk }
    ProgressionHeirloomLists { ui: root.ui; width: parent.width; height: root.height - 230 }

    Rectangle {
        visible: root.ui.objGrooveMask?.active ?? false
        parent: root.parent
        anchors.fill: parent
        color: "transparent"
        MouseArea { anchors.fill: parent }
    }
}
