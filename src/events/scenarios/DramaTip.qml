import QtQuick

// The rules of the running scenario.
Dialog {
    id: root

    Label { ui: root.ui.txDes; width: parent.width; lineHeight: 1.3 }
    Button { ui: root.ui.btnRanklist; tone: "paper"; anchors.horizontalCenter: parent.horizontalCenter }
}
