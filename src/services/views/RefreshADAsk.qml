import QtQuick

// The market's or the dating panel's refresh for a storyteller's session, with the uses left.
Dialog {
    id: root

    Label { ui: root.ui?.txAdTime ?? null; anchors.horizontalCenter: parent.horizontalCenter }
    VideoButton { ui: root.ui?.btnWatch ?? null; width: parent.width }
}
