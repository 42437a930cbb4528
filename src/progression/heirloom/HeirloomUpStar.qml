import QtQuick

// The star-up tab: the target and two materials of its star, the tip, the button, and the lists.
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
        Label { text: "＋"; font.pixelSize: Theme.big; anchors.verticalCenter: parent.verticalCenter }
        ProgressionGroove { ui: root.ui.grooves?.groove1 ?? null; width: 120; height: 170 }
        ProgressionGroove { ui: root.ui.grooves?.groove2 ?? null; width: 120; height: 170 }
    }
    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Label { ui: root.ui.txTip; anchors.verticalCenter: parent.verticalCenter; color: Theme.fadedInk }
        Button { ui: root.ui.btnUpStar; tone: "gold" }
    }
    ProgressionHeirloomLists { ui: root.ui; width: parent.width; height: root.height - 290 }

    Panel { ui: root.ui.objEffect; view: "HeirloomUpEffect_B"; parent: root.parent }
}
