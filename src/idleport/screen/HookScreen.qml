pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes

// The port screen: the painted sea with its harbours, open routes and sailing ships, the port's level
// and money above, the upgrades, the boost and the windows' buttons below. Ships, routes and harbours
// stand where the rules put them, in pixels of the 540 x 720 map; the map is scaled to the room left.
Rectangle {
    id: root

    required property var ui
    readonly property var panel: root.ui?.ui ?? null
    readonly property real mapScale: Math.min(1, (root.height - header.height - controls.height) / 720)

    color: "#7fb0aa"

    MouseArea {
        anchors.fill: parent
    }

    Item {
        id: sea
        x: (root.width - width) / 2
        y: header.height
        width: 540 * root.mapScale
        height: 720 * root.mapScale

        Picture {
            anchors.fill: parent
            sprite: "scenes/port"
        }

        Item {
            id: chart
            width: 540
            height: 720
            scale: root.mapScale
            transformOrigin: Item.TopLeft

            Vector {
                anchors.fill: parent

                Repeater {
                    model: root.ui?.map?.routes?.rows ?? []

                    Shape {
                        id: route

                        required property var modelData
                        readonly property var points: route.modelData?.points ?? []

                        anchors.fill: parent
                        visible: route.modelData?.open ?? false

                        ShapePath {
                            strokeColor: Theme.card
                            strokeWidth: 3
                            fillColor: "transparent"
                            strokeStyle: ShapePath.DashLine
                            dashPattern: [1, 3]
                            capStyle: ShapePath.RoundCap

                            PathPolyline {
                                path: {
                                    const list = [];
                                    for (let i = 0; i + 1 < route.points.length; i += 2)
                                        list.push(Qt.point(route.points[i], route.points[i + 1]));
                                    return list;
                                }
                            }
                        }
                    }
                }
            }

            Repeater {
                model: root.ui?.map?.harbours?.rows ?? []

                Picture {
                    id: harbour

                    required property var modelData

                    width: 40
                    height: 40
                    x: (harbour.modelData?.x ?? 0) - width / 2
                    y: (harbour.modelData?.y ?? 0) - height + 6
                    sprite: (harbour.modelData?.open ?? false) ? "port/harbour_open" : "port/harbour_closed"
                    opacity: (harbour.modelData?.open ?? false) ? 1 : 0.55
                }
            }

            Repeater {
                model: root.ui?.map?.ships?.rows ?? []

                Picture {
                    id: ship

                    required property var modelData
                    readonly property int count: ship.modelData?.count ?? 1

                    visible: ship.modelData?.shown ?? false
                    width: 40 + Math.min(4, ship.count) * 6
                    height: width * 2 / 3
                    x: (ship.modelData?.x ?? 0) - width / 2
                    y: (ship.modelData?.y ?? 0) - height * 0.8
                    sprite: ship.modelData?.sprite ?? "scenes/ship_1"
                    transform: Scale {
                        origin.x: ship.width / 2
                        xScale: (ship.modelData?.flip ?? false) ? -1 : 1
                    }
                }
            }

            Repeater {
                model: root.ui?.tips?.tips?.rows ?? []

                Label {
                    id: tip

                    required property var modelData
                    readonly property var place: tip.modelData?.position ?? [0, 0, 0]
                    readonly property real t: tip.modelData?.m_Animator?.progress ?? 0

                    visible: tip.modelData?.active ?? false
                    ui: tip.modelData?.income_text ?? null
                    x: tip.place[0] / 2 - implicitWidth / 2
                    y: tip.place[1] / 2 - 40 - tip.t * 50
                    opacity: 1 - tip.t * tip.t
                    color: Theme.gold
                    font.bold: true
                    style: Text.Outline
                    styleColor: Theme.lacquer
                    wrapMode: Text.NoWrap
                }
            }
        }
    }

    Rectangle {
        id: header
        width: parent.width
        height: Theme.headerHeight
        color: Theme.lacquer

        Column {
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Row {
                spacing: Theme.gap
                Label { text: root.panel?.lv_text?.caption ?? ""; color: Theme.gold; wrapMode: Text.NoWrap }
                Label { ui: root.panel?.lv_text ?? null; color: Theme.card; font.pixelSize: Theme.title; wrapMode: Text.NoWrap }
            }
            ProgressBar {
                width: 200
                height: 20
                tone: Theme.gold
                value: {
                    const s = root.panel?.lv_slider;
                    const span = (s?.max ?? 1) - (s?.min ?? 0);
                    return span > 0 ? ((s?.value ?? 0) - (s?.min ?? 0)) / span : 1;
                }
            }
        }

        Column {
            anchors.right: closeButton.left
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            Label { text: root.panel?.money_text?.caption ?? ""; color: Theme.gold; horizontalAlignment: Text.AlignRight; width: 160 }
            Label { ui: root.panel?.money_text ?? null; color: Theme.card; font.pixelSize: Theme.title; horizontalAlignment: Text.AlignRight; width: 160; shrink: true }
        }

        CloseButton {
            id: closeButton
            ui: root.ui?.btnClose ?? null
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Rectangle {
        id: controls
        anchors.bottom: parent.bottom
        width: parent.width
        height: column.implicitHeight + 2 * Theme.margin
        color: Theme.card
        border.color: Theme.edge

        Column {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap / 2

            Repeater {
                model: [root.panel?.countRow, root.panel?.loadRow, root.panel?.speedRow]

                Item {
                    id: upgrade

                    required property var modelData

                    width: column.width
                    height: Theme.buttonHeight

                    Label {
                        text: upgrade.modelData?.caption ?? ""
                        anchors.verticalCenter: parent.verticalCenter
                        font.bold: true
                        width: 90
                    }
                    Label {
                        ui: upgrade.modelData?.lv_text ?? null
                        x: 96
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.fadedInk
                        width: 90
                    }
                    CostButton {
                        ui: upgrade.modelData?.btn ?? null
                        anchors.right: parent.right
                        width: 230
                        height: parent.height
                    }
                }
            }

            Tappable {
                id: boost
                ui: root.panel?.adTime_btn ?? null
                width: column.width
                height: Theme.buttonHeight
                readonly property real invite: root.panel?.adTime_btn?.speed_Ani?.progress ?? 0

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: Theme.paper
                    border.color: (root.panel?.adTime_btn?.speed_Ani?.clip ?? "") !== "" && boost.invite < 0.5 ? Theme.gold : Theme.edge
                    border.width: 3
                }
                Label {
                    x: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.panel?.adTime_btn?.caption ?? ""
                    font.bold: true
                    color: Theme.jade
                    width: 80
                }
                ProgressBar {
                    x: 100
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 230
                    height: 22
                    visible: root.panel?.adTime_btn?.adTime_slider?.active ?? false
                    value: (root.panel?.adTime_btn?.adTime_slider?.value ?? 0) / Math.max(1, root.panel?.adTime_btn?.adTime_slider?.max ?? 1)
                }
                Label {
                    ui: root.panel?.adTime_btn?.adTime_Text ?? null
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.NoWrap
                }
            }

            Row {
                spacing: Theme.gap
                Button {
                    ui: root.panel?.btnSpecialUp ?? null
                    tone: "jade"
                    width: (column.width - Theme.gap) / 2
                }
                Button {
                    ui: root.panel?.btnReward ?? null
                    tone: (root.panel?.btnReward?.reward_Ani?.clip ?? "") !== "" ? "vermilion" : "gold"
                    width: (column.width - Theme.gap) / 2
                }
            }
        }
    }

    // The wheel's floating button, at the foot of the sea; the harbour and reward windows open over it.
    Ad30_MoveHook {
        readonly property var place: root.panel?.ad30_Place?.Ad30_MoveHook ?? null

        ui: place?.ad_btn ?? null
        visible: place?.active ?? false
        x: sea.x + sea.width - width - Theme.margin
        y: sea.y + sea.height - height - Theme.margin
    }

    // The tutorial's pages stand over the map; each shows while its step runs and is lifted above the dimming.
    Repeater {
        model: [root.ui?.guide?.intro, root.ui?.guide?.load, root.ui?.guide?.speed, root.ui?.guide?.count, root.ui?.guide?.boost]

        Card {
            id: page

            required property var modelData
            // The page's node: the window finds a lifted page by it and leaves it a hole in the dimming.
            property var ui: page.modelData

            visible: page.modelData?.active ?? false
            x: Theme.margin
            y: header.height + 40
            width: root.width - 2 * Theme.margin

            Label { ui: page.modelData?.txWords ?? null; width: parent.width }
            Button { ui: page.modelData?.btnNext ?? null; tone: "vermilion"; anchors.horizontalCenter: parent.horizontalCenter }
        }
    }

    Panel { parent: root; ui: root.ui?.specialUp ?? null; view: "HookSpecialUp" }
    Panel { parent: root; ui: root.ui?.rewards ?? null; view: "HookRewardList" }
}
