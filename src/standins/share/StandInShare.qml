import QtQuick

// Where the stand-in share sheet left the screenshot. The note lies on the top layer, whose views stay
// loaded: it is drawn, and takes taps, only while its node is shown.
Dialog {
    id: root

    visible: root.ui?.active ?? false

    Label { ui: root.ui?.txNote ?? null; width: parent.width }
    Label {
        ui: root.ui?.txPath ?? null
        width: parent.width
        color: Theme.jade
        wrapMode: Text.WrapAnywhere
    }
    Button { ui: root.ui?.btnOk ?? null; tone: "jade"; anchors.horizontalCenter: parent.horizontalCenter }
}
