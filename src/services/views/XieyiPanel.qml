import QtQuick

// One of the two agreements, to be read at length; a new one starts at its top.
Item {
    id: root

    property var ui: null

    anchors.fill: parent
    z: root.ui?.layer ?? 100

    Dimming { anchors.fill: parent }

    Card {
        id: card
        anchors.centerIn: parent
        width: Theme.designWidth - 2 * Theme.margin
        title: root.ui?.title?.text ?? ""

        Flickable {
            id: scroll
            width: parent.width
            height: root.height - 4 * Theme.margin - Theme.plaqueHeight
            contentHeight: content.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            readonly property real reset: root.ui?.contentRectTransform?.scrollReset ?? 0
            onResetChanged: scroll.contentY = 0

            RichLabel {
                id: content
                ui: root.ui?.contentRectTransform?.content ?? null
                width: scroll.width
            }

            ScrollMark { flickable: scroll }
        }
    }

    CloseButton {
        ui: root.ui?.btnClose ?? null
        x: card.x + card.width - width + 14
        y: card.y - 14
    }
}
