pragma ComponentBehavior: Bound
import QtQuick

// Where a child becomes manager: the open industries and the head bank, each with its present manager.
Dialog {
    id: root

    title: root.ui?.tx_ui_childDelegateTitle?.text ?? ""

    component Post: Tappable {
        id: post
        required property var modelData
        ui: post.modelData?.btn ?? null
        width: parent.width
        height: 64
        Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.paper; border.color: Theme.edge; border.width: Theme.rule }
        Row {
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gap
            Picture { ui: post.modelData?.icon ?? null; width: 44; height: 44 }
            Label { ui: post.modelData?.txName ?? null; font.bold: true }
            Label { ui: post.modelData?.txIndustryProperty ?? null; color: Theme.jade }
            Label { ui: post.modelData?.txZhanggui ?? null; color: Theme.fadedInk }
        }
    }

    Label { ui: root.ui?.txNoDelegate ?? null; width: parent.width; color: Theme.fadedInk }
    Column {
        visible: root.ui?.industrySection?.active ?? false
        width: parent.width
        spacing: 6
        Label { ui: root.ui?.industrySection?.txTitle ?? null; font.bold: true }
        Repeater { model: root.ui?.industrySection?.tfContent?.rows ?? []; Post { } }
    }
    Column {
        visible: root.ui?.bankSection?.active ?? false
        width: parent.width
        spacing: 6
        Label { ui: root.ui?.bankSection?.txTitle ?? null; font.bold: true }
        Repeater { model: root.ui?.bankSection?.tfContent?.rows ?? []; Post { } }
    }
}
