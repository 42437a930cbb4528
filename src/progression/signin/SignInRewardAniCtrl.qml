import QtQuick

// An heirloom drawn by an extra reward: a gold box bursts open and the heirloom rises out of it.
Item {
    id: root

    required property var ui
    readonly property real t: root.ui.pd?.progress ?? 1

    anchors.fill: parent
    z: root.ui.layer ?? 100
    Dimming { anchors.fill: parent }

    Picture {
        sprite: root.t < 0.3 ? "heirloom/box_gold" : "heirloom/box_gold_open"
        width: 200; height: 200
        x: (root.width - width) / 2 + (root.t < 0.3 ? Math.sin(root.t * 90) * 8 : 0)
        y: root.height * 0.55
        opacity: Math.max(0, 1 - Math.max(0, root.t - 0.6) * 3)
    }
    Sparkle { id: burst; x: root.width / 2; y: root.height * 0.45; tone: Theme.gold }
    property bool opened: root.t >= 0.3
    onOpenedChanged: if (root.opened) burst.burst()

    Card {
        visible: (root.ui.objHeirloom?.active ?? false) && root.t >= 0.3
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 0.2 + (1 - Math.min(1, (root.t - 0.3) * 2)) * 100
        width: 300
        Picture { ui: root.ui.objHeirloom?.iconReward_Heirloom ?? null; width: 140; height: 140; anchors.horizontalCenter: parent.horizontalCenter }
        Label { ui: root.ui.objHeirloom?.txHeirloomName ?? null; width: parent.width; horizontalAlignment: Text.AlignHCenter; font.bold: true }
        ProgressionStars { ui: root.ui.objHeirloom?.stars ?? null; anchors.horizontalCenter: parent.horizontalCenter }
        Button { ui: root.ui.btnClose; tone: "jade"; anchors.horizontalCenter: parent.horizontalCenter }
    }
}
