import QtQuick

// The duel stage of the end-of-life challenge: the hero and the challenger on either side of the ring,
// their measured values counting up, and the seal of the outcome on each.
Rectangle {
    id: root

    property var ui: null
    readonly property var duel: root.ui.m_Detail

    anchors.fill: parent
    color: Theme.paper
    z: root.ui.layer ?? 100

    MouseArea { anchors.fill: parent }

    Picture {
        id: stage
        width: parent.width
        height: width * 400 / 540
        sprite: "scenes/duel"
        crop: true
    }

    Plaque {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.margin
        text: root.ui.title ?? ""
    }

    Item {
        visible: root.duel.active
        anchors.fill: stage

        Column {
            x: Theme.margin
            y: stage.height * 0.28
            width: parent.width / 2 - 2 * Theme.margin
            spacing: 4
            Portrait { ui: root.duel.my_Img; width: 120; height: 120; anchors.horizontalCenter: parent.horizontalCenter }
            Label { ui: root.duel.my_Name; anchors.horizontalCenter: parent.horizontalCenter; font.bold: true; color: Theme.card }
        }
        Column {
            x: parent.width / 2 + Theme.margin
            y: stage.height * 0.28
            width: parent.width / 2 - 2 * Theme.margin
            spacing: 4
            Portrait { ui: root.duel.target_Img; width: 120; height: 120; anchors.horizontalCenter: parent.horizontalCenter }
            Label { ui: root.duel.target_Name; anchors.horizontalCenter: parent.horizontalCenter; font.bold: true; color: Theme.card }
        }
        Label {
            ui: root.duel.vsWord
            anchors.centerIn: parent
            font.pixelSize: Theme.big
            font.bold: true
            color: Theme.vermilion
        }
        Picture { ui: root.duel.my_Result; x: parent.width / 4 - 36; y: stage.height * 0.2; width: 72; height: 72 }
        Picture { ui: root.duel.target_Result; x: parent.width * 3 / 4 - 36; y: stage.height * 0.2; width: 72; height: 72 }
    }

    Column {
        y: stage.height + Theme.gap
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        Card {
            visible: root.duel.active
            width: parent.width
            Row {
                width: parent.width
                Column {
                    width: parent.width / 2
                    Label { ui: root.duel.my_Type; color: Theme.fadedInk; font.pixelSize: Theme.small }
                    Label { ui: root.duel.my_Value; font.pixelSize: Theme.title; font.bold: true; color: Theme.jade }
                }
                Column {
                    width: parent.width / 2
                    Label { ui: root.duel.target_Type; color: Theme.fadedInk; font.pixelSize: Theme.small }
                    Label { ui: root.duel.target_Value; font.pixelSize: Theme.title; font.bold: true; color: Theme.vermilion }
                }
            }
            Label { ui: root.duel.Text_Desc; width: parent.width; font.pixelSize: Theme.small; lineHeight: 1.2 }
            Label { visible: root.duel.objStreak.active; ui: root.duel.objStreak.my_SuccessCount; color: Theme.vermilion; font.bold: true }
        }

        Button {
            ui: root.ui.Click_Begin
            tone: "gold"
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
