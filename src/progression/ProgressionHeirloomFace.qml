import QtQuick

// An heirloom as every panel shows it: its picture with the quality badge, its name and its stars,
// from a node that holds `icon`, `txName`, `starLv` and `stars`.
Column {
    id: face

    property var ui: null
    property int size: 96

    spacing: 4

    Item {
        width: face.size
        height: face.size
        anchors.horizontalCenter: parent.horizontalCenter

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.card
            border.color: Theme.edge
            border.width: Theme.rule
        }
        Picture { ui: face.ui?.icon ?? null; anchors.fill: parent; anchors.margins: 6 }
        Picture { ui: face.ui?.starLv ?? null; width: face.size / 3; height: face.size / 3; x: parent.width - width + 6; y: -6 }
    }
    Label {
        ui: face.ui?.txName ?? null
        width: Math.max(face.size, implicitWidth)
        horizontalAlignment: Text.AlignHCenter
        anchors.horizontalCenter: parent.horizontalCenter
        font.bold: true
        shrink: true
    }
    ProgressionStars {
        ui: face.ui?.stars ?? null
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
