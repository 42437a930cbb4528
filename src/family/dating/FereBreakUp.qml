import QtQuick

// The divorce question: what goes with the spouse, and the button that stamps it.
Dialog {
    id: root

    title: root.ui?.tx_ui_breakUp?.text ?? ""

    Label { ui: root.ui?.txTitle ?? null; width: parent.width; lineHeight: 1.2 }
    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Button { ui: root.ui?.btnBgBt ?? null; text: root.ui?.tx_ui_breakUpCancel?.text ?? ""; tone: "paper" }
        Button {
            ui: root.ui?.btnBreakUpPress ?? null
            text: (root.ui?.btnBreakUpPress?.imgPress?.pressed ?? false) ? (root.ui?.tx_ui_breakUpDone?.text ?? "") : (root.ui?.tx_ui_breakUpPress?.text ?? "")
        }
    }
}
