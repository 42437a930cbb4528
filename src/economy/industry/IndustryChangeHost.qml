import QtQuick

// Whether to replace the manager, or to pick a child for the post.
Dialog {
    id: root
    Column {
        visible: root.ui?.objAsk?.active ?? false
        width: parent.width
        spacing: Theme.gap
        Label { ui: root.ui?.objAsk?.txTitle ?? null; width: parent.width }
        Row {
            spacing: Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter
            Button { ui: root.ui?.objAsk?.btnCancel ?? null; tone: "paper" }
            Button { ui: root.ui?.objAsk?.btnOk ?? null }
        }
    }
    Column {
        visible: root.ui?.objTurnToChildAsk?.active ?? false
        width: parent.width
        spacing: Theme.gap
        Label { ui: root.ui?.objTurnToChildAsk?.txTurnToChild ?? null; width: parent.width }
        Row {
            spacing: Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter
            Button { ui: root.ui?.objTurnToChildAsk?.btnTurnCancel ?? null; tone: "paper" }
            Button { ui: root.ui?.objTurnToChildAsk?.btnTurnOk ?? null }
        }
    }
}
