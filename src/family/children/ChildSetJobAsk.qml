import QtQuick

// A child came of age: its radar, and whether it goes out to work or becomes a manager.
Dialog {
    id: root

    title: root.ui?.tx_ui_childSetJobTitle?.text ?? ""

    Label { ui: root.ui?.txTitle ?? null; width: parent.width; lineHeight: 1.2 }
    RadarChart {
        values: root.ui?.radarMap?.points ?? []
        labels: [root.ui?.tx_ui_merchant?.text ?? "", root.ui?.tx_ui_scholar?.text ?? "", root.ui?.tx_ui_farmer?.text ?? "",
                 root.ui?.tx_ui_artisan?.text ?? ""]
        width: 260
        height: 260
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Button { ui: root.ui?.btnSelectJob ?? null; text: root.ui?.tx_ui_childWorkBySelf?.text ?? ""; tone: "jade" }
        Button { ui: root.ui?.btnSelectHost ?? null; text: root.ui?.tx_ui_childAsHost?.text ?? ""; tone: "gold" }
    }
}
