import QtQuick

// Where the stand-in share sheet left the screenshot.
Dialog {
    id: root

    Label { ui: root.ui?.txNote ?? null; width: parent.width }
    Label {
        ui: root.ui?.txPath ?? null
        width: parent.width
        color: Theme.jade
        wrapMode: Text.WrapAnywhere
    }
    Button { ui: root.ui?.btnOk ?? null; tone: "jade"; anchors.horizontalCenter: parent.horizontalCenter }
}
