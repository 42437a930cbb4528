import QtQuick

// The end of a life: the story typed out, the record lines, the highest and the final fortune, the
// achievements of the life, and the way back to the ancestral hall.
Rectangle {
    id: root

    required property var ui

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
        anchors.fill: parent
        anchors.margins: Theme.margin
        contentHeight: body.implicitHeight
        clip: true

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
        }
    }

    Panel { ui: root.ui.detial_Obj; view: "LifeDetail" }
    Panel { ui: root.ui.guide_story; view: "OverGuideStep" }
    Panel { ui: root.ui.guide_award; view: "OverGuideStep" }
    Panel { ui: root.ui.guide_ok; view: "OverGuideStep" }
    Panel { ui: root.ui.guide_ok_acm; view: "OverGuideStep" }
}
