import QtQuick

// The day's mission on the menu: what it asks, how far the day is, and a pulse once it can be claimed.
Item {
    id: root

    required property var ui

    anchors.fill: parent

    // The pulse grows and shrinks the whole mission while its reward waits, by up to a twelfth: the
    // margins keep it inside the screen at its largest.
    Zoom {
        ui: root.ui.ani_Zoom
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8

        Tappable {
            ui: root.ui.btnSelect
            anchors.fill: parent

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: (root.ui.BG_FinishiedMission?.active ?? false) ? Theme.track : Theme.lacquer
                border.color: Theme.gold
                border.width: Theme.rule
            }
            Picture { ui: root.ui.img_MissionState; x: 8; y: 10; width: 56; height: 56 }
            Column {
                x: 72
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 80
                Label { ui: root.ui.text_MissionName; width: parent.width; shrink: true }
                Row {
                    spacing: 8
                    Label { ui: root.ui.text_MissionState; color: Theme.gold; font.pixelSize: Theme.leastText }
                    Label { ui: root.ui.text_Schedule; color: Theme.card; font.pixelSize: Theme.leastText }
                }
            }
        }
    }
}
