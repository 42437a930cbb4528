import QtQuick

// Buying the next plot, or what it still costs.
Dialog {
    id: root
    Label { ui: root.ui?.canBuy_Obj?.canBuy_text ?? null; visible: root.ui?.canBuy_Obj?.active ?? false; width: parent.width }
    Label { ui: root.ui?.cantBuy_Obj?.cantBuy_text ?? null; visible: root.ui?.cantBuy_Obj?.active ?? false; width: parent.width; color: Theme.vermilion }
    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Button { ui: root.ui?.btnClose ?? null; tone: "paper" }
        Button { ui: root.ui?.btnBuy ?? null }
    }
}
