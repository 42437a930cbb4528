import QtQuick

// A grade of the poetry contest: its fee when open, the fortune it needs when not.
Dialog {
    id: root

    Column {
        visible: root.ui.canChangllenge.active
        width: parent.width
        spacing: Theme.gap
        Label { ui: root.ui.canChangllenge.Text_Show; font.bold: true; font.pixelSize: Theme.title }
        Label { ui: root.ui.canChangllenge.Text_Topic; width: parent.width }
        Label { ui: root.ui.canChangllenge.Text_Cost; width: parent.width; color: Theme.vermilion }
        Button { ui: root.ui.canChangllenge.btnChallenge; anchors.horizontalCenter: parent.horizontalCenter }
    }
    Column {
        visible: root.ui.notChangllenge.active
        width: parent.width
        spacing: Theme.gap
        Picture { ui: root.ui.notChangllenge.Img_NeedLevel; width: 72; height: 72; anchors.horizontalCenter: parent.horizontalCenter }
        Label { ui: root.ui.notChangllenge.txLocked; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    }
}
