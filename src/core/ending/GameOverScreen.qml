import QtQuick

// The end of a life: the story typed out, the record lines, the highest and the final fortune, the
// achievements of the life, and the way back to the ancestral hall.
Rectangle {
    id: root

    required property var ui
    readonly property bool guiding: [root.ui.guide_story, root.ui.guide_award, root.ui.guide_ok, root.ui.guide_ok_acm]
        .some(step => step?.active ?? false)
    // The room under the column for the bubble of the step that is up, as tall as the bubble is drawn
    // with its words, and a gap that keeps the last button off its edge.
    readonly property real guideRoom: Math.max(root.bubbleRoom(storyStep), root.bubbleRoom(awardStep),
                                               root.bubbleRoom(homeStep), root.bubbleRoom(homeAcmStep)) + Theme.gap
    // The steps that send the player home stand over the foot of the column, where the way home is.
    readonly property bool guidingHome: (root.ui.guide_ok?.active ?? false) || (root.ui.guide_ok_acm?.active ?? false)
    onGuidingHomeChanged: if (root.guidingHome) toFoot.restart()

    function bubbleRoom(step: Panel): real {
        return step.open ? step.item?.bubbleRoom ?? 0 : 0;
    }

    // After the column has taken the room for the bubble.
    Timer {
        id: toFoot
        interval: 0
        onTriggered: flick.contentY = Math.max(0, flick.contentHeight - flick.height)
    }

    anchors.fill: parent
    color: Theme.paper
    z: root.ui?.layer ?? 99

    Picture {
        sprite: "scenes/loading"
        anchors.fill: parent
        crop: true
        opacity: 0.25
    }

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.margins: Theme.margin
        contentHeight: body.implicitHeight
        clip: true
        // The bubble's words may be laid after the step came up: the way home follows the room it takes.
        onContentHeightChanged: if (root.guidingHome) toFoot.restart()

        Column {
            id: body
            width: parent.width
            spacing: Theme.gap

            // A tap on the story; two close together show the whole of it at once.
            Item {
                width: parent.width
                height: Math.max(story.implicitHeight, 320)

                Tappable {
                    ui: root.ui.btnScreen
                    anchors.fill: parent
                }

                RichLabel {
                    id: story
                    ui: root.ui.base_text
                    width: parent.width
                    lineHeight: 1.4
                }
            }

            Card {
                width: parent.width
                visible: root.ui.money_Obj.active

                Row {
                    spacing: 40
                    Figure { caption: root.ui.money_Obj.tx_ui_maxAssets.text; ui: root.ui.money_Obj.maxMoney_text }
                    Figure { caption: root.ui.money_Obj.tx_ui_finalAssets.text; ui: root.ui.money_Obj.finalMoney_text }
                }
            }

            Card {
                width: parent.width

                Label {
                    ui: root.ui.content.record_UI
                    width: parent.width
                    lineHeight: 1.3
                }
            }

            // The achievements reached in this life.
            Card {
                width: parent.width
                visible: root.ui.Button_Obj.active && root.ui.Button_Obj.objBtns_ACM.active

                Flow {
                    width: parent.width
                    spacing: Theme.gap

                    Repeater {
                        model: root.ui.Button_Obj.objBtns_ACM.tfACMContent?.rows ?? []

                        Column {
                            id: badge
                            required property var modelData
                            width: 96
                            spacing: 4

                            Picture { ui: badge.modelData?.icon ?? null; width: 64; height: 64; anchors.horizontalCenter: parent.horizontalCenter }
                            Label {
                                ui: badge.modelData?.txName ?? null
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                font.pixelSize: Theme.small
                                shrink: true
                            }
                        }
                    }
                }
            }

            Column {
                width: parent.width
                spacing: Theme.gap
                visible: root.ui.Button_Obj.active

                Button { ui: root.ui.Button_Obj.btnDetial; tone: "paper"; anchors.horizontalCenter: parent.horizontalCenter }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap
                    visible: root.ui.Button_Obj.objBtns_NoACM.active
                    Button { ui: root.ui.Button_Obj.objBtns_NoACM.Share_Button; tone: "paper" }
                    Button { ui: root.ui.Button_Obj.objBtns_NoACM.Ok_Button }
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap
                    visible: root.ui.Button_Obj.objBtns_ACM.active
                    Button { ui: root.ui.Button_Obj.objBtns_ACM.Share_Button_ACM; tone: "paper" }
                    Button { ui: root.ui.Button_Obj.objBtns_ACM.Ok_Button_ACM }
                }

                Button { ui: root.ui.objBackToQualifying; tone: "jade"; anchors.horizontalCenter: parent.horizontalCenter }
                Button { ui: root.ui.objBackToQualifying2; tone: "jade"; anchors.horizontalCenter: parent.horizontalCenter }
            }

            // While a step of the guide stands at the foot of the screen, the column scrolls on past its
            // bubble, so that the buttons the step speaks of can be brought above it.
            Item {
                width: parent.width
                height: root.guiding ? root.guideRoom : 0
            }
        }
    }

    Panel { ui: root.ui.detial_Obj; view: "LifeDetail" }
    Panel { id: storyStep; ui: root.ui.guide_story; view: "OverGuideStep" }
    Panel { id: awardStep; ui: root.ui.guide_award; view: "OverGuideStep" }
    Panel { id: homeStep; ui: root.ui.guide_ok; view: "OverGuideStep" }
    Panel { id: homeAcmStep; ui: root.ui.guide_ok_acm; view: "OverGuideStep" }
}
