import QtQuick

// One talent's dialog: its picture and name, what its next level does, and the price or the reason no
// level can be bought.
Dialog {
    id: root

    title: root.ui?.txName?.text ?? ""

    Picture { ui: root.ui.icon; width: 96; height: 96; anchors.horizontalCenter: parent.horizontalCenter }
    Label { ui: root.ui.txIntroduce; width: parent.width; lineHeight: 1.2 }
    Label {
        ui: root.ui.objTxCost?.txCost ?? null
        visible: root.ui.objTxCost?.active ?? false
        width: parent.width
        color: Theme.vermilion
        horizontalAlignment: Text.AlignHCenter
    }
    Button { ui: root.ui.btnUpgrade; anchors.horizontalCenter: parent.horizontalCenter }
    Button { ui: root.ui.btnOK; tone: "paper"; anchors.horizontalCenter: parent.horizontalCenter }
}
