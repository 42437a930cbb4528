import QtQuick

// Paying off an industry's carried loss, in part or whole.
Dialog {
    id: root
    Row {
        spacing: Theme.gap
        Picture { ui: root.ui?.icon_Image ?? null; width: 100; height: 76 }
        Label { ui: root.ui?.level_Text ?? null; anchors.verticalCenter: parent.verticalCenter }
    }
    Row {
        visible: root.ui?.loss_Obj?.active ?? false
        spacing: 4
        Label { ui: root.ui?.loss_Obj?.txLossCaption ?? null; color: Theme.fadedInk }
        Label { ui: root.ui?.loss_Obj?.loss_Money_Text ?? null; color: Theme.vermilion; font.bold: true }
    }
    Slider { ui: root.ui?.sup_slider ?? null; width: parent.width; showField: false }
    Label { ui: root.ui?.loss_Tip ?? null; width: parent.width }
    Button { ui: root.ui?.sup_Button ?? null; tone: "jade"; anchors.horizontalCenter: parent.horizontalCenter }
}
