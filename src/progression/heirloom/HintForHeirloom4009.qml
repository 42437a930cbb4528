import QtQuick

// The treasure bowl's year: gold light over the life screen while its clip plays.
Item {
    id: root

    required property var ui
    readonly property bool playing: (root.ui.animator?.clip ?? "") === "HintForHeirloom4009"
    readonly property real t: root.ui.animator?.progress ?? 0

    anchors.fill: parent
    visible: root.playing && root.t < 1

    Picture {
        sprite: "heirloom/treasure_bowl"
        width: 160; height: 160
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.3 - root.t * 60
        opacity: 1 - root.t
    }
    Sparkle { id: burst; anchors.centerIn: parent; tone: Theme.gold }
    onPlayingChanged: if (root.playing) burst.burst()
}
