import QtQuick

// The tutorial's dimming, a top-layer node: everything but the lifted nodes is dimmed and refuses taps.
Item {
    id: guide

    required property var ui

    Dimming {
        anchors.fill: parent
        ui: guide.ui
        lifted: true
    }
}
