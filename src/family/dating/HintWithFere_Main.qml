import QtQuick

// A word from the partner on the menu: the portrait and what is said.
Dialog {
    id: root

    Portrait { ui: root.ui?.icon ?? null; width: 150; height: 150; anchors.horizontalCenter: parent.horizontalCenter }
    Label { ui: root.ui?.txWord ?? null; width: parent.width; lineHeight: 1.2 }
}
