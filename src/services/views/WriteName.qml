import QtQuick

// The naming of the hero: a suggested name to keep, change or replace.
Dialog {
    id: root

    Label {
        visible: root.ui?.objWriteNameTip?.active ?? false
        ui: root.ui?.objWriteNameTip?.txWriteNameTip ?? null
        width: parent.width
    }
    Label {
        visible: root.ui?.objRewriteNameTip?.active ?? false
        ui: root.ui?.objRewriteNameTip?.txRewriteNameTip ?? null
        width: parent.width
    }
    Label { ui: root.ui?.txFormerName ?? null; width: parent.width; color: Theme.fadedInk }

    Row {
        width: parent.width
        spacing: Theme.gap
        TextField { id: field; ui: root.ui?.inF ?? null; width: parent.width - roll.width - Theme.gap }
        Button { id: roll; ui: root.ui?.btnRoll ?? null; tone: "paper" }
    }

    // Room for two lines of hint stays kept, so that the button below never moves under the pointer.
    Item {
        width: parent.width
        height: 2 * Theme.small + 12
        Label { ui: root.ui?.txNameHint ?? null; width: parent.width; color: Theme.vermilion; font.pixelSize: Theme.small }
    }

    Button { ui: root.ui?.btnOk ?? null; anchors.horizontalCenter: parent.horizontalCenter }
}
