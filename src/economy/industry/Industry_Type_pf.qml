pragma ComponentBehavior: Bound
import QtQuick

// One plot: an empty plot to build on, an industry under construction, or an open one with its value,
// level and the buttons to upgrade, downgrade or subsidise it.
Rectangle {
    id: root

    property var ui: null
    readonly property var built: root.ui?.hasChoose_Obj ?? null
    readonly property var open: root.built?.open_Obj ?? null

    radius: Theme.radius
    color: Theme.paper
    border.color: Theme.edge
    border.width: Theme.rule

    Picture {
        ui: root.ui?.bg_Image ?? null
        anchors.fill: parent
        anchors.margins: 4
        opacity: 0.5
    }

    // The coins pour over the industry's picture only, and behind it, never over a word or a figure of
    // the plot; they show only while their clip plays.
    Item {
        id: coins
        visible: (root.ui?.money_Ani?.active ?? false) && (root.ui?.money_Ani?.animator?.clip ?? "") !== ""
        x: 8
        y: 8
        width: 100
        height: 76
        clip: true
        Repeater {
            model: 5
            Picture {
                required property int index
                sprite: "ui/coin"
                width: 18
                height: 18
                x: 4 + index * 18
                y: -height + (root.ui?.money_Ani?.animator?.progress ?? 0) * (coins.height + height) * (0.6 + 0.1 * index)
            }
        }
    }

    Tappable {
        ui: root.ui?.notChoose_Obj?.btnChoose ?? null
        visible: root.ui?.notChoose_Obj?.active ?? false
        anchors.fill: parent

        // Over the empty plot's sky, clear of the flag planted in its middle.
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: Theme.margin
            text: root.ui?.notChoose_Obj?.btnChoose?.text ?? ""
            color: Theme.vermilion
            font.bold: true
        }
    }

    Column {
        visible: root.built?.active ?? false
        anchors.fill: parent
        anchors.margins: 8
        spacing: 4

        Tappable {
            ui: root.built?.btnDetail ?? null
            width: parent.width
            height: 76

            Picture {
                ui: root.built?.industry_Icon ?? null
                width: 100
                height: 76
            }
            Column {
                x: 106
                width: parent.width - 106
                Label { ui: root.built?.industry_Name ?? null; font.bold: true; shrink: true; width: parent.width }
                Label { ui: root.built?.txType ?? null; color: Theme.jade; width: parent.width }
                Label { ui: root.built?.txZhanggui ?? null; color: Theme.fadedInk; font.pixelSize: Theme.small; width: parent.width }
            }
            Picture {
                ui: root.built?.imgChildIcon ?? null
                x: parent.width - 30
                width: 28
                height: 28
            }
        }

        Label {
            ui: root.built?.buil_Obj?.buildTime_Text ?? null
            visible: root.built?.buil_Obj?.active ?? false
            color: Theme.fadedInk
        }

        Column {
            visible: root.open?.active ?? false
            width: parent.width
            spacing: 4
            Label { ui: root.open?.value_Text ?? null; shrink: true; width: parent.width }
            // The upgrade's caption grows to "already upgraded this year": it takes the rest of the level's line.
            Row {
                width: parent.width
                spacing: 4
                Label {
                    id: level
                    ui: root.open?.level_Text ?? null
                    color: Theme.fadedInk
                    anchors.verticalCenter: parent.verticalCenter
                }
                Button {
                    ui: root.open?.up_Obj ?? null
                    text: root.open?.up_Obj?.up_Obj_text?.text ?? ""
                    tone: (root.open?.up_Obj?.affordable ?? true) ? "vermilion" : "paper"
                    width: parent.width - level.width - parent.spacing
                    height: Theme.target
                }
            }
            Row {
                width: parent.width
                spacing: 4
                Button { ui: root.open?.btnDown ?? null; tone: "paper"; width: (parent.width - parent.spacing) / 2; height: Theme.target }
                Button { ui: root.open?.btnSup ?? null; tone: "jade"; width: (parent.width - parent.spacing) / 2; height: Theme.target }
            }
        }
    }

    // The burst of a level gained, drawn on the stage above the page so that it spreads past the plot.
    // While it plays it follows the plot and tells its node where it stands and where the page's visible
    // band is; it shows only while the node finds it inside that band.
    Item {
        id: effect

        readonly property var node: root.ui?.upEffect ?? null
        readonly property bool playing: effect.node?.active ?? false
        readonly property real bursts: effect.node?.bursts ?? 0
        readonly property Item band: {
            let item = root.parent;
            while (item && item.objectName !== "pageBody")
                item = item.parent;
            return item;
        }

        function follow() {
            const stage = Kit.stage;
            if (!stage || !effect.node)
                return;
            const at = root.mapToItem(stage, root.width / 2, root.height / 2);
            effect.x = at.x;
            effect.y = at.y;
            const top = effect.band ? effect.band.mapToItem(stage, 0, 0).y : 0;
            const bottom = effect.band ? top + effect.band.height : stage.height;
            effect.node.measure([at.y, top, bottom]);
        }

        parent: Kit.stage
        z: effect.node?.layer ?? 0
        visible: effect.playing && (effect.node?.sortingOrder ?? -1) >= 0

        onBurstsChanged: {
            effect.follow();
            spark.burst();
        }

        FrameAnimation {
            running: effect.playing
            onTriggered: effect.follow()
        }

        Sparkle {
            id: spark
            anchors.centerIn: parent
            width: 200
            height: 200
            // Twice its size, the stars fly past the plot's edges; vermilion reads on the paper.
            scale: 2
            tone: Theme.vermilion
        }
    }
}
