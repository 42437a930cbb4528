import QtQuick

// The one-step tutorial of the ranked mode: the screen dims around the ranked button, and a tap there
// does what the button does.
Item {
    id: root

    required property var ui

    anchors.fill: parent
    z: root.ui?.layer ?? 200

    Rectangle {
        anchors.fill: parent
        color: Theme.dim
        visible: root.ui?.objStep_LU?.active ?? false
    }

    Column {
        anchors.centerIn: parent
        spacing: Theme.gap
        visible: root.ui?.objStep_LU?.active ?? false

        Label {
            ui: root.ui?.objStep_LU?.bgTx_LU?.txStep_LU ?? null
            color: Theme.card
            width: Theme.designWidth - 4 * Theme.margin
            horizontalAlignment: Text.AlignHCenter
        }
        Button { ui: root.ui?.objStep_LU?.btnStep_LU ?? null; text: root.ui?.objStep_LU?.bgTx_LU?.txStep_LU?.text ?? ""; tone: "gold" }
    }
}
