pragma ComponentBehavior: Bound
import QtQuick

// A good of the archive's goods page: its picture, the lock while it is not yet chosen, and its name.
Tappable {
    id: button
    required property var modelData
    ui: button.modelData
    width: 110
    height: 130
    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.card; border.color: Theme.edge }
    Picture { ui: button.modelData.Img_Head; x: 15; y: 8; width: 80; height: 80 }
    Picture { ui: button.modelData.Img_Lock; x: 27; y: 20; width: 56; height: 56 }
    // The name is drawn in the light colours the page gives it, so it sits on a lacquer plate.
    Rectangle {
        id: namePlate
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 8
        height: 32
        radius: Theme.radius / 2
        color: Theme.lacquer
        border.color: Theme.gold
    }
    Label {
        ui: button.modelData.Text_GoodsName
        anchors.verticalCenter: namePlate.verticalCenter
        anchors.horizontalCenter: namePlate.horizontalCenter
        width: namePlate.width - 8
        horizontalAlignment: Text.AlignHCenter
        shrink: true
    }
}
