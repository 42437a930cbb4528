import QtQuick

// A diamond video of the menu: the amount of the next one, its cooldown, and those left today.
Row {
    id: root

    property var ui: null

    visible: root.ui?.active ?? true
    spacing: Theme.gap

    VideoButton {
        ui: root.ui?.btn ?? null
        text: (root.ui?.title ?? "") + " " + ((root.ui?.btn?.txCD?.active ?? false) ? (root.ui?.btn?.txCD?.text ?? "")
                                                                                  : "+" + (root.ui?.btn?.txContent?.text ?? ""))
    }
    Label { ui: root.ui?.txSurplus ?? null; anchors.verticalCenter: parent.verticalCenter; color: Theme.fadedInk }
}
