import QtQuick

// A doubled mission award.
Dialog {
    id: root

    title: root.ui?.txTitle?.text ?? ""

    Sparkle { id: burst; anchors.horizontalCenter: parent.horizontalCenter; tone: Theme.gold }
    Picture { ui: root.ui.img; width: 72; height: 72; anchors.horizontalCenter: parent.horizontalCenter }
    Label { ui: root.ui.text_Value; font.pixelSize: Theme.big; color: Theme.vermilion; anchors.horizontalCenter: parent.horizontalCenter }
    Component.onCompleted: burst.burst()
}
