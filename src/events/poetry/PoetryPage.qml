pragma ComponentBehavior: Bound
import QtQuick

// The poetry contest: seven grades that open with the life's fortune, each a paid question.
Dialog {
    id: root

    Row {
        spacing: Theme.gap
        Picture { ui: root.ui.img_LV; width: 48; height: 48 }
        Label { ui: root.ui.textMoney; anchors.verticalCenter: parent.verticalCenter; font.bold: true }
    }

    Repeater {
        model: [root.ui.PoetryBtn0, root.ui.PoetryBtn1, root.ui.PoetryBtn2, root.ui.PoetryBtn3,
                root.ui.PoetryBtn4, root.ui.PoetryBtn5, root.ui.PoetryBtn6]
        Tappable {
            id: grade
            required property var modelData
            ui: grade.modelData
            width: parent.width
            height: 64
            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: grade.modelData.objFinished.active ? "#e3efe6" : grade.modelData.open ? Theme.paper : Theme.track
                border.color: grade.modelData.open ? Theme.gold : Theme.edge
                border.width: Theme.rule
            }
            Picture { ui: grade.modelData.imgShowState; x: 8; y: 8; width: 48; height: 48; grey: !grade.modelData.open }
            Label { x: 66; y: 6; text: grade.modelData.text ?? ""; font.bold: true; width: parent.width - 76; shrink: true }
            Label { ui: grade.modelData.objAward.textShowAward; x: 66; y: 34; color: Theme.fadedInk; font.pixelSize: Theme.small; visible: grade.modelData.objAward.active }
            Picture { ui: null; visible: grade.modelData.objFinished.active; sprite: "ui/seal_stamp"; x: parent.width - 56; y: 8; width: 48; height: 48 }
        }
    }

    Panel { parent: root; ui: root.ui.PoetryHint; view: "PoetryGrade" }
    Panel { parent: root; ui: root.ui.PoetrySelectTap; view: "PoetryQuestion" }
    Panel { parent: root; ui: root.ui.PoetryHintAward; view: "PoetryAward" }
}
