import QtQuick

// The divorce question: what goes with the spouse, and the button that stamps it.
Dialog {
    id: root

    title: "和离"

    Label { ui: root.ui?.txTitle ?? null; width: parent.width; lineHeight: 1.2 }
    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Button { ui: root.ui?.btnBgBt ?? null; text: "再想想"; tone: "paper" }
        Button {
            ui: root.ui?.btnBreakUpPress ?? null
            text: (root.ui?.btnBreakUpPress?.imgPress?.pressed ?? false) ? "已和离" : "按下手印"
        }
    }
}
