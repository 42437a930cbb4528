import QtQuick

// A modal dialog of a panel node: it dims the screen, takes every tap outside itself, and carries a
// title plaque (`title` or the panel's `ui.title`) and a close button (the panel's `btnClose`, when it
// has one). Its children stack on the card, which scrolls if the window is too short for them; what it
// is given as `buttons` stands below them and stays in view while they scroll.
//
// A closed panel has no items: a dialog is the root of a view file of its own, which the screen shows
// with a Panel. That file's children name the panel's nodes through `ui`:
//     Dialog { id: root; Label { ui: root.ui.txBody } }
Item {
    id: dialog

    property var ui: null
    property string title: dialog.ui?.title ?? ""
    default property alias content: column.data
    property alias buttons: buttonColumn.data
    property int cardWidth: Theme.designWidth - 2 * Theme.margin - 24
    // A button of the panel that its background is (a tap beside the card closes the panel): it takes the
    // taps above or below the card, where there is more room.
    property var backdrop: null
    // Marks the dialogs, whose nodes the window's checks expect to be modal.
    readonly property bool kitDialog: true

    anchors.fill: parent
    z: dialog.ui?.layer ?? 100

    // Once it has faded in, the card's top stays where it stood while its content changes (a choice
    // that shows its details, a line that comes and goes), so that a control the player aims at does not
    // move under the pointer. It moves up only as far as the window needs.
    property real settledTop: -1
    readonly property real centredTop: (dialog.height - card.height) / 2

    // It fades in, scrolled to its top, whenever it is shown: a kept view (Panel's `keep`) is shown
    // again, not made again.
    NumberAnimation on opacity {
        id: fadeIn
        from: 0
        to: 1
        duration: 140
        onFinished: dialog.settledTop = dialog.centredTop
    }
    onVisibleChanged: {
        if (!dialog.visible)
            return;
        dialog.settledTop = -1;
        fadeIn.restart();
        scroller.contentY = 0;
    }
    onHeightChanged: {
        if (dialog.settledTop >= 0)
            dialog.settledTop = dialog.centredTop;
    }

    // What draws under the dialog is dimmed and refuses taps, a node lifted for a guide included: the
    // guide's dimming leaves it open, a dialog over it does not.
    Dimming {
        anchors.fill: parent
    }

    Tappable {
        id: background

        // The larger of the bands above the card's plaque and below the card.
        readonly property real above: card.y - Theme.plaqueHeight / 2 - 4
        readonly property real below: dialog.height - card.y - card.height

        ui: dialog.backdrop
        visible: dialog.backdrop?.active ?? false
        y: background.above >= background.below ? 0 : card.y + card.height
        width: dialog.width
        height: Math.max(0, background.above, background.below)
    }

    Card {
        id: card
        anchors.horizontalCenter: parent.horizontalCenter
        y: dialog.settledTop < 0 ? dialog.centredTop : Math.max(0, Math.min(dialog.settledTop, dialog.height - card.height))
        width: dialog.cardWidth
        title: dialog.title
        // The close button hangs 14 over the card's top and is 48 tall: the first line starts below it.
        clearance: closeButton.visible ? 48 - 14 + Theme.gap : 0

        Flickable {
            id: scroller
            objectName: "dialogBody"
            width: parent.width
            height: Math.min(column.implicitHeight, dialog.height - 2 * Theme.margin - Theme.plaqueHeight - card.inset
                                                    - Theme.margin - 4 - (buttonColumn.visible ? buttonColumn.height + card.spacing : 0))
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column
                width: parent.width
                spacing: Theme.gap
            }
        }

        Column {
            id: buttonColumn
            width: parent.width
            spacing: Theme.gap
            visible: buttonColumn.children.length > 0
        }
    }

    CloseButton {
        id: closeButton
        ui: dialog.ui?.btnClose ?? null
        visible: dialog.ui?.btnClose?.active ?? false
        // Over the card's corner, but never past the window's edge when the card is wide.
        x: Math.min(card.x + card.width - width + 14, dialog.width - width - 4)
        y: Math.max(4, card.y - 14)
    }
}
