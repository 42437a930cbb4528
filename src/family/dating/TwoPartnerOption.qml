import QtQuick

// One of the two partners to choose from: the portrait, the name, and the mark when it is the one chosen.
Tappable {
    id: option
    property var face: null
    property var name: null
    property var mark: null
    width: 130
    height: 190
    Picture { ui: option.face; width: 120; height: 150; anchors.horizontalCenter: parent.horizontalCenter }
    Label { ui: option.name; y: 154; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    Rectangle {
        visible: option.mark?.active ?? false
        anchors.fill: parent
        color: "transparent"
        border.color: Theme.gold
        border.width: 3
        radius: 8
    }
}
