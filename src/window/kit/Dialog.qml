import QtQuick

// A modal dialog of a panel node: shown while `ui.active`, with no items at all while closed. It dims
// the screen, takes every tap outside itself, and carries a title plaque and a close button (the
// panel's `btnClose`, when it has one). The body is a component, made when the dialog opens.
Loader {
    id: dialog

    property var ui: null
    property string title: dialog.ui?.title ?? ""
    default property Component body
    property int cardWidth: Theme.designWidth - 2 * Theme.margin - 24

    anchors.fill: parent
    active: dialog.ui?.active ?? false
    z: dialog.ui?.layer ?? 100

    sourceComponent: Item {
        id: shown

        NumberAnimation on opacity { from: 0; to: 1; duration: 140 }

        Dimming {
            anchors.fill: parent
        }

        Card {
            id: card
            anchors.centerIn: parent
            width: dialog.cardWidth
            height: Math.min(implicitHeight, shown.height - 2 * Theme.margin - Theme.plaqueHeight)
            title: dialog.title

            // The body scrolls if the window is too short for it.
            Flickable {
                width: parent.width
                height: Math.min(content.implicitHeight, shown.height - 2 * Theme.margin - Theme.plaqueHeight - card.inset - Theme.margin - 4)
                implicitHeight: content.implicitHeight
                contentHeight: content.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                Loader {
                    id: content
                    width: parent.width
                    sourceComponent: dialog.body
                }
            }
        }

        Item {
            anchors.fill: card

            CloseButton {
                ui: dialog.ui?.btnClose ?? null
                visible: dialog.ui?.btnClose?.active ?? false
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: -14
            }
        }
    }
}
