import QtQuick

// An heirloom's skill has acted.
Dialog {
    id: root

    Sparkle { id: burst; anchors.horizontalCenter: parent.horizontalCenter; tone: Theme.gold }
    ProgressionHeirloomFace { ui: root.ui; size: 110; anchors.horizontalCenter: parent.horizontalCenter }
    Label { ui: root.ui.txSkill; width: parent.width; lineHeight: 1.2 }
    Button { ui: root.ui.btnClose; tone: "jade"; anchors.horizontalCenter: parent.horizontalCenter }
    Component.onCompleted: burst.burst()
}
