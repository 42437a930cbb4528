import QtQuick

// An achievement reached in this life.
Dialog {
    id: root

    Sparkle { id: burst; anchors.horizontalCenter: parent.horizontalCenter; tone: Theme.gold }
    Picture { ui: root.ui.Img_Icon; width: 120; height: 120; anchors.horizontalCenter: parent.horizontalCenter }
    Label { ui: root.ui.Text_desc; width: parent.width; horizontalAlignment: Text.AlignHCenter; lineHeight: 1.2 }
    Button { ui: root.ui.btnClose; tone: "jade"; anchors.horizontalCenter: parent.horizontalCenter }
    Component.onCompleted: burst.burst()
}
