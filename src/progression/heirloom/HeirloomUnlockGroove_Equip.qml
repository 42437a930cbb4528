import QtQuick

// Opening a groove for jade.
Dialog {
    id: root

    Picture { sprite: "ui/padlock"; width: 80; height: 80; anchors.horizontalCenter: parent.horizontalCenter }
    Label { ui: root.ui.txCost; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    Button { ui: root.ui.btnOK; tone: "gold"; anchors.horizontalCenter: parent.horizontalCenter }
}
