import QtQuick

// A child came of age: its radar, and whether it goes out to work or becomes a manager.
Dialog {
    id: root

    title: "长大成人"

    Label { ui: root.ui?.txTitle ?? null; width: parent.width; lineHeight: 1.2 }
    RadarChart {
        values: root.ui?.radarMap?.points ?? []
        labels: ["商", "士", "农", "工"]
        width: 260
        height: 260
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Button { ui: root.ui?.btnSelectJob ?? null; text: "出去做事"; tone: "jade" }
        Button { ui: root.ui?.btnSelectHost ?? null; text: "当掌柜"; tone: "gold" }
    }
}
