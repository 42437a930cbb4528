pragma ComponentBehavior: Bound
import QtQuick

// A post a child can take as manager: the industry or the head bank, with its present manager.
Tappable {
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
