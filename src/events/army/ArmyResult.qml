import QtQuick

// A campaign's result, as the year's messages bring it.
Dialog {
    id: root

    Picture { ui: root.ui.icon; width: 96; height: 96; anchors.horizontalCenter: parent.horizontalCenter }
    Label { ui: root.ui.txTitle; width: parent.width; font.bold: true; horizontalAlignment: Text.AlignHCenter }
    Label { ui: root.ui.txFightValue; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    Label { ui: root.ui.txResultOvercomeMul; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.fadedInk }
    Label { ui: root.ui.txResultAsset; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.gain; font.bold: true }
    Label { ui: root.ui.txType; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    RichLabel { ui: root.ui.txGenerals; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    Button { ui: root.ui.btnClose; anchors.horizontalCenter: parent.horizontalCenter }
}
