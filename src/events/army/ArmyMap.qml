pragma ComponentBehavior: Bound
import QtQuick

// The war map: the home city and the enemy lands along the river, each with its flag; the attack line
// runs from home to the land under attack while the campaign lasts.
Rectangle {
    id: root

    property var ui: null
    // Where each enemy land stands on the 540 x 720 map, in table order, and home.
    readonly property var places: [[72, 560], [250, 430], [390, 560], [160, 250], [300, 180], [430, 320], [400, 70], [110, 100]]
    readonly property point home: Qt.point(150, 380)
    // Half a land's marker, in pixels: the marker stands over its place, unscaled.
    readonly property real landHalf: 48
    // How far the farthest place lies from the map's middle line.
    readonly property real reach: Math.max(Math.abs(root.home.x - 270), ...root.places.map(place => Math.abs(place[0] - 270)))
    // The map fills the page's height where it can: its sides are cut off, but never a land; a page too
    // short for the map scrolls.
    readonly property real k: Math.max(root.width / 540, Math.min(root.height / 720, (root.width / 2 - root.landHalf) / root.reach))

    anchors.fill: parent
    color: Theme.paper
    z: root.ui.layer ?? 100

    MouseArea { anchors.fill: parent }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, map.y + map.height)
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Picture {
            id: map
            x: (root.width - width) / 2
            y: Math.max(0, (root.height - height) / 2)
            width: 540 * root.k
            height: 720 * root.k
            sprite: "scenes/warmap"
        }

        Repeater {
            model: root.ui.rows
            Item {
                id: area
                required property var modelData
                required property int index
                readonly property var place: root.places[area.index % root.places.length]
                x: map.x + area.place[0] * root.k - root.landHalf
                y: map.y + area.place[1] * root.k - root.landHalf
                width: 96
                height: 120

                Rectangle {
                    visible: area.modelData.objAttackLine.active
                    parent: map
                    x: root.home.x * root.k
                    y: root.home.y * root.k
                    width: Math.hypot(area.place[0] - root.home.x, area.place[1] - root.home.y) * root.k
                    height: 4
                    color: Theme.vermilion
                    transformOrigin: Item.Left
                    rotation: Math.atan2(area.place[1] - root.home.y, area.place[0] - root.home.x) * 180 / Math.PI
                }
                Tappable {
                    ui: area.modelData
                    width: 96
                    height: 96
                    Picture { ui: area.modelData.icon; anchors.fill: parent }
                    Picture { ui: area.modelData.imgFlag; x: 60; y: -8; width: 36; height: 48 }
                }
                Rectangle {
                    y: 92
                    width: 96
                    height: 28
                    radius: 6
                    color: area.modelData.objAttackWord.active ? Theme.vermilion : Theme.lacquer
                    Label { ui: area.modelData.txName; anchors.centerIn: parent; color: Theme.card; width: 90; horizontalAlignment: Text.AlignHCenter; shrink: true }
                }
            }
        }

        Tappable {
            ui: root.ui.armyArea_Local
            x: map.x + root.home.x * root.k - root.landHalf
            y: map.y + root.home.y * root.k - 40
            width: 96
            height: 80
            Rectangle { anchors.fill: parent; radius: Theme.radius; color: "transparent"; border.color: Theme.gold; border.width: Theme.rule }
            // The home's name sits on a plate under the painted city, as the enemy lands' names do.
            Rectangle {
                y: parent.height - 4
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96
                height: 28
                radius: 6
                color: Theme.vermilion
                Label { ui: root.ui.armyArea_Local.txName; anchors.centerIn: parent; font.bold: true; color: Theme.card }
            }
        }
    }

    Plaque { anchors.horizontalCenter: parent.horizontalCenter; y: Theme.margin; text: root.ui.title ?? "" }

    Panel { ui: root.ui.armyFightAsk; view: "ArmyFight" }
    Panel { ui: root.ui.armyRecordShow; view: "ArmyRecords" }
}
