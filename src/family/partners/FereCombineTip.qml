import QtQuick

// A new set of spouses raised their skills: the text, and the flowers lit before and after.
Dialog {
    id: root

    component Flowers: Row {
        id: flowers
        property var row: null
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        Picture { ui: flowers.row?.flower0 ?? null; width: 40; height: 40 }
        Picture { ui: flowers.row?.flower1 ?? null; width: 40; height: 40 }
        Picture { ui: flowers.row?.flower2 ?? null; width: 40; height: 40 }
    }

    Label { ui: root.ui?.txContent ?? null; width: parent.width; lineHeight: 1.2 }
    Flowers { row: root.ui?.rowBefore ?? null }
    Flowers { row: root.ui?.rowAfter ?? null }
}
