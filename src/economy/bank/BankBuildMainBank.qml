import QtQuick

// Founding the head bank: the reputation, the cost and the yearly fee it takes.
Dialog {
    id: root
    Label { ui: root.ui?.txReputation ?? null }
    Label { ui: root.ui?.txCost ?? null; font.bold: true }
    Label { ui: root.ui?.txManage ?? null; color: Theme.fadedInk }
    Button { ui: root.ui?.btnOk ?? null; anchors.horizontalCenter: parent.horizontalCenter }
}
