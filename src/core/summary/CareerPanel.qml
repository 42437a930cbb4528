import QtQuick

// The career of all lives so far.
Dialog {
    id: root

    title: root.ui.tx_ui_career.text

    Label { ui: root.ui.txName; font.bold: true; width: parent.width }
    Label { ui: root.ui.tx; width: parent.width; lineHeight: 1.3 }

    Row {
        spacing: Theme.gap
        visible: root.ui.objQualify.active
        Picture { ui: root.ui.objQualify.iconBigLv; width: 48; height: 48; visible: sprite !== "" }
        Picture { ui: root.ui.objQualify.iconSmallLv; width: 48; height: 48; visible: sprite !== "" }
        Label { ui: root.ui.objQualify.txLv; anchors.verticalCenter: parent.verticalCenter }
    }
    Label { ui: root.ui.objTxQualifyNotOpen; width: parent.width; color: Theme.fadedInk }
    Label { ui: root.ui.objTxDramaOpen.txDramaRecord; visible: root.ui.objTxDramaOpen.active; width: parent.width }
    Label { ui: root.ui.objTxDramaNotOpen; width: parent.width; color: Theme.fadedInk }

    Button { ui: root.ui.btnRename; tone: "paper"; anchors.horizontalCenter: parent.horizontalCenter }
}
