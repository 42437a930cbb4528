import QtQuick

// The mysterious person who tells of the business panel.
Dialog {
    id: root

    Portrait { ui: root.ui.icon; width: 140; height: 140; anchors.horizontalCenter: parent.horizontalCenter }
    Label { ui: root.ui.txName; anchors.horizontalCenter: parent.horizontalCenter; font.bold: true; color: Theme.vermilion }
    Label { ui: root.ui.context; width: parent.width; lineHeight: 1.3 }
    Button { ui: root.ui.wait_btn; tone: "gold"; anchors.horizontalCenter: parent.horizontalCenter }
    Button { ui: root.ui.bg_btn; anchors.horizontalCenter: parent.horizontalCenter }
}
