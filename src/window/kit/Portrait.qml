import QtQuick

// A person's picture in a round gold frame: from an Image node (`ui.sprite`, `ui.grey`,
// `ui.silhouette`) or from `sprite`.
Item {
    id: portrait

    property var ui: null
    property string sprite: portrait.ui?.sprite ?? ""
    property bool grey: portrait.ui?.grey ?? false
    property bool silhouette: portrait.ui?.silhouette ?? false

    implicitWidth: 120
    implicitHeight: 120
    visible: portrait.ui?.active ?? true

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.paper
        border.color: Theme.gold
        border.width: 4
    }

    Picture {
        anchors.fill: parent
        anchors.margins: 7
        sprite: portrait.sprite
        grey: portrait.grey
        silhouette: portrait.silhouette
        round: true
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 6
        radius: width / 2
        color: "transparent"
        border.color: Theme.lacquer
        border.width: 1
    }
}
