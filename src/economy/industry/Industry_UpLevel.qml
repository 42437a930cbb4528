import QtQuick

// Upgrading an industry one level.
Dialog {
    id: root
    Row {
        spacing: Theme.gap
        Picture { ui: root.ui?.icon_Image ?? null; width: 100; height: 76 }
        Label { ui: root.ui?.level_Text ?? null; font.pixelSize: Theme.title; anchors.verticalCenter: parent.verticalCenter }
    }
    Label { ui: root.ui?.cost_Tip ?? null; width: parent.width }
    Button { ui: root.ui?.up_Button ?? null; anchors.horizontalCenter: parent.horizontalCenter }
}
