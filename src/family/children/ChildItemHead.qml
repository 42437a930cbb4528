import QtQuick

// A child's line: name, sex, age and what it is doing; a tap opens or folds its detail.
Tappable {
    id: root

    property var head: null

    ui: root.head?.btn ?? null
    height: 60

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: (root.head?.bgMsg?.active ?? false) ? Theme.gold : Theme.paper
        border.color: Theme.edge
        border.width: Theme.rule
    }
    Row {
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap
        Label { ui: root.head?.txName ?? null; font.bold: true; width: 130; shrink: true }
        Label { ui: root.head?.txSex ?? null; width: 40 }
        Label { ui: root.head?.txAge ?? null; width: 80 }
        Label { ui: root.head?.txState ?? null; color: Theme.jade; width: root.width - 350 - 3 * Theme.gap; shrink: true }
    }
    Label {
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        text: (root.head?.objOpen?.active ?? true) ? "▼" : "▲"
        color: Theme.fadedInk
    }
}
