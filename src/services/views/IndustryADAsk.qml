import QtQuick

// The industry doubling: this year's industry income again, once a life.
Dialog {
    id: root

    Label { ui: root.ui?.txTitle ?? null; width: parent.width; lineHeight: 1.3 }
    Label { ui: root.ui?.txSurplusAD ?? null; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.fadedInk }
    VideoButton { ui: root.ui?.btnWatch ?? null; width: parent.width }
}
