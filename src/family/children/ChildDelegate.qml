pragma ComponentBehavior: Bound
import QtQuick

// Where a child becomes manager: the open industries and the head bank, each with its present manager.
Dialog {
    id: root

    title: root.ui?.tx_ui_childDelegateTitle?.text ?? ""

    Label { ui: root.ui?.txNoDelegate ?? null; width: parent.width; color: Theme.fadedInk }
    Column {
        visible: root.ui?.industrySection?.active ?? false
        width: parent.width
        spacing: 6
        Label { ui: root.ui?.industrySection?.txTitle ?? null; font.bold: true }
        Repeater { model: root.ui?.industrySection?.tfContent?.rows ?? []; ChildPost { } }
    }
    Column {
        visible: root.ui?.bankSection?.active ?? false
        width: parent.width
        spacing: 6
        Label { ui: root.ui?.bankSection?.txTitle ?? null; font.bold: true }
        Repeater { model: root.ui?.bankSection?.tfContent?.rows ?? []; ChildPost { } }
    }
}
