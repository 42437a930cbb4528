import QtQuick

// Giving up one level of an industry, or selling it whole.
Dialog {
    id: root
    Row {
        spacing: Theme.gap
        Picture { ui: root.ui?.icon_Image ?? null; width: 100; height: 76 }
        Label { ui: root.ui?.level_Text ?? null; font.pixelSize: Theme.title; anchors.verticalCenter: parent.verticalCenter }
    }
    Label { ui: root.ui?.sale_Tip ?? null; width: parent.width }
    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Button { ui: root.ui?.down_Button ?? null; tone: "paper" }
        Button { ui: root.ui?.sale_Button ?? null }
    }
}
