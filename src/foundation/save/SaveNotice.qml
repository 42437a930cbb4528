import QtQuick

// A note about the save itself. It lies on the top layer, whose views stay loaded: it is drawn, and
// takes taps, only while its node is shown.
Dialog {
    id: root

    visible: root.ui?.active ?? false

    Label { ui: root.ui?.txNote ?? null; width: parent.width }
    Label {
        ui: root.ui?.txPath ?? null
        visible: root.ui?.txPath?.active ?? false
        width: parent.width
        color: Theme.jade
        wrapMode: Text.WrapAnywhere
    }
    Label {
        ui: root.ui?.txAfter ?? null
        visible: root.ui?.txAfter?.active ?? false
        width: parent.width
    }
    Button { ui: root.ui?.btnOk ?? null; tone: "jade"; anchors.horizontalCenter: parent.horizontalCenter }
}
