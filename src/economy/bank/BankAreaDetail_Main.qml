import QtQuick

// The head bank: its manager, the way to pick one, and the sale of the whole bank.
Dialog {
    id: root
    title: root.ui?.txName?.text ?? ""
    Row {
        spacing: Theme.gap
        Picture { ui: root.ui?.imgZhanggui ?? null; width: 44; height: 44 }
        Label { ui: root.ui?.txZhangguiName ?? null; anchors.verticalCenter: parent.verticalCenter }
        Label { ui: root.ui?.txZhanggui ?? null; color: Theme.fadedInk; anchors.verticalCenter: parent.verticalCenter }
    }
    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Button { ui: root.ui?.btnFindHost ?? null; tone: "jade" }
        Button { ui: root.ui?.btnSeal ?? null; tone: "paper" }
    }
}
