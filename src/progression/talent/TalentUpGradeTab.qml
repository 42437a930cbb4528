import QtQuick

// One talent's dialog: its picture and name, what its next level does, and the price or the reason no
// level can be bought.
Dialog {
    id: root

    title: root.ui?.txName?.text ?? ""

    Picture { ui: root.ui.icon; width: 96; height: 96; anchors.horizontalCenter: parent.horizontalCenter }
    // The words and the price keep the room they took while the dialog is open: a level bought changes
    // them, and the buttons below stay where the player is tapping.
    Label {
        id: introduce
        property real tallest: 0
        ui: root.ui.txIntroduce
        width: parent.width
        height: Math.max(introduce.implicitHeight, introduce.tallest)
        lineHeight: 1.2
        onImplicitHeightChanged: introduce.tallest = Math.max(introduce.tallest, introduce.implicitHeight)
    }
    Item {
        width: parent.width
        height: cost.implicitHeight
        Label {
            id: cost
            ui: root.ui.objTxCost?.txCost ?? null
            visible: root.ui.objTxCost?.active ?? false
            width: parent.width
            color: Theme.vermilion
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Button { ui: root.ui.btnUpgrade; anchors.horizontalCenter: parent.horizontalCenter }
    Button { ui: root.ui.btnOK; tone: "paper"; anchors.horizontalCenter: parent.horizontalCenter }
}
