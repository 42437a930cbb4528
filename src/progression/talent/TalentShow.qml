pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes

// The talent tree: five trees, each a chain of three talents joined by brush lines that fill in as the
// talents are bought, with the summed level above and the upgrade dialog over it.
Rectangle {
    id: root

    required property var ui

    color: Theme.paper

    Rectangle {
        id: header
        width: parent.width
        height: Theme.headerHeight
        color: Theme.lacquer

        Label {
            ui: root.ui.txTitle
            x: Theme.margin + 8
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.gold
            font.pixelSize: Theme.title
        }
        Column {
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin + 60
            anchors.verticalCenter: parent.verticalCenter
            Row {
                anchors.right: parent.right
                spacing: 8
                Label { text: root.ui.tx_ui_talentLevelSum.text; color: Theme.gold; anchors.baseline: level.baseline }
                Label { id: level; ui: root.ui.txTalentLv; color: Theme.card; font.pixelSize: Theme.title }
            }
            Label { ui: root.ui.txPoints; color: Theme.gold; anchors.right: parent.right }
        }
    }

    Flickable {
        id: body
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: trees.implicitHeight + 2 * Theme.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: trees
            x: Theme.margin
            y: Theme.margin
            width: body.width - 2 * Theme.margin
            spacing: Theme.gap

            Repeater {
                model: root.ui.tfContent?.rows ?? []

                Card {
                    id: tree

                    required property var modelData
                    title: modelData?.txTree?.text ?? ""
                    width: trees.width

                    Item {
                        width: parent.width
                        height: 150

                        Repeater {
                            model: tree.modelData?.items?.rows ?? []

                            Item {
                                id: node

                                required property var modelData
                                required property int index
                                readonly property real step: (parent.width - 110) / 2

                                x: index * step
                                width: 110
                                height: 150

                                // The brush line to the next talent; it shows once that one is bought.
                                Shape {
                                    visible: node.modelData?.imgTail?.active ?? false
                                    x: 80
                                    y: 44
                                    ShapePath {
                                        strokeColor: (node.modelData?.imgTail?.color ?? "") === "#FFFFFFFF" ? Theme.vermilion : Theme.edge
                                        strokeWidth: 6
                                        fillColor: "transparent"
                                        capStyle: ShapePath.RoundCap
                                        startX: 0; startY: 0
                                        PathQuad { x: node.step - 50; y: 0; controlX: (node.step - 50) / 2; controlY: -14 }
                                    }
                                }

                                Tappable {
                                    ui: node.modelData?.btn ?? null
                                    width: 100
                                    height: 150

                                    // The level-up: a gold halo swells round the talent and stars fly off it.
                                    Rectangle {
                                        id: halo
                                        readonly property bool levelling: node.modelData?.levelling ?? false
                                        x: 2; y: -4; width: 96; height: 96
                                        radius: 48
                                        color: "transparent"
                                        border.color: Theme.gold
                                        border.width: 6
                                        visible: halo.levelling
                                        SequentialAnimation on scale {
                                            running: halo.levelling
                                            loops: Animation.Infinite
                                            NumberAnimation { from: 0.85; to: 1.25; duration: 400; easing.type: Easing.OutQuad }
                                            NumberAnimation { from: 1.25; to: 0.85; duration: 200 }
                                        }
                                        onLevellingChanged: if (halo.levelling) stars.burst()
                                    }
                                    Rectangle {
                                        x: 10; y: 4; width: 80; height: 80
                                        radius: 40
                                        color: (node.modelData?.bg?.grey ?? true) ? Theme.track : Theme.card
                                        border.color: (node.modelData?.bg?.grey ?? true) ? Theme.edge : Theme.gold
                                        border.width: 3
                                    }
                                    Picture { ui: node.modelData?.icon ?? null; x: 20; y: 14; width: 60; height: 60; grey: node.modelData?.bg?.grey ?? false }
                                    Rectangle {
                                        x: 56; y: 64; width: 44; height: 24; radius: 12
                                        color: Theme.lacquer
                                        Label { ui: node.modelData?.txLevel ?? null; anchors.centerIn: parent; color: Theme.gold; font.pixelSize: Theme.leastText }
                                    }
                                    Label {
                                        ui: node.modelData?.txName ?? null
                                        y: 96; width: 100
                                        horizontalAlignment: Text.AlignHCenter
                                        shrink: true
                                        font.bold: true
                                    }
                                    Sparkle { id: stars; x: 10; y: 4; width: 80; height: 80; tone: Theme.gold }
                                }
                            }
                        }
                    }
                }
            }
        }
        ScrollMark { flickable: body }
    }

    Rectangle {
        visible: root.ui.objAniMask?.active ?? false
        anchors.fill: parent
        color: "transparent"
        MouseArea { anchors.fill: parent }
    }
}
