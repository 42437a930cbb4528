import QtQuick

// The storm question: cover the bad debt from the hero's cash, or let the bank break up.
Dialog {
    id: root
    Label { ui: root.ui?.txTitle ?? null; width: parent.width; font.bold: true; color: Theme.vermilion }
    Button {
        ui: root.ui?.btnYes ?? null
        text: root.ui?.btnYes?.txInf_yes_bt?.text ?? ""
        tone: "jade"
        width: parent.width
    }
    Button {
        ui: root.ui?.btnNo ?? null
        text: root.ui?.btnNo?.txInf_no_bt?.text ?? ""
        width: parent.width
    }
}
