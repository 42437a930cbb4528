import QtQuick

// One heirloom: what it does at its star, and the groove it may go into or leave.
Dialog {
    id: root

    title: root.ui?.txName?.text ?? ""

    ProgressionHeirloomFace { ui: root.ui; size: 120; anchors.horizontalCenter: parent.horizontalCenter }
    Label { ui: root.ui.txSkill; width: parent.width; lineHeight: 1.2 }
    Button { ui: root.ui.btnEquip; tone: (root.ui.btnEquip?.grey ?? false) ? "paper" : "jade"; anchors.horizontalCenter: parent.horizontalCenter }
    Button { ui: root.ui.objBtnDischarge; tone: "paper"; anchors.horizontalCenter: parent.horizontalCenter }
}
