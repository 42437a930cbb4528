import QtQuick

// A sheet of paper with a double rule and a plaque for its title. Its children stack in a column on the
// paper, and the card grows to hold them.
Rectangle {
    id: card

    property string title
    // Room kept above the first child of an untitled card for what sits over its top edge.
    property int clearance: 0
    readonly property int inset: card.title !== "" ? Theme.plaqueHeight / 2 + Theme.gap
                                                   : Math.max(Theme.margin, card.clearance)
    default property alias content: column.data
    property alias spacing: column.spacing

    implicitWidth: Theme.designWidth - 2 * Theme.margin
    implicitHeight: column.implicitHeight + card.inset + Theme.margin + 4
    radius: 12
    color: Theme.card
    border.color: Theme.edge
    border.width: Theme.rule

    Rectangle {
        anchors.fill: parent
        anchors.margins: 5
        radius: 8
        color: "transparent"
        border.color: Theme.edge
        border.width: 1
    }

    Column {
        id: column
        x: Theme.margin
        y: card.inset
        width: card.width - 2 * Theme.margin
        spacing: Theme.gap
    }

    Plaque {
        visible: card.title !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: -Theme.plaqueHeight / 2 + 2
        text: card.title
        maxWidth: card.width - 2 * Theme.margin
    }
}
