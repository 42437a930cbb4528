import QtQuick

// Founding the head bank: the reputation, the cost and the yearly fee it takes.
Dialog {
    id: root
    Label { ui: root.ui?.txNeed ?? null; width: parent.width }
    Button { ui: root.ui?.btnOk ?? null; anchors.horizontalCenter: parent.horizontalCenter }
}
