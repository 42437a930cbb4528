import QtQuick

// What a pastime did to the mood.
Dialog {
    id: root

    title: root.ui?.tx_ui_mood?.text ?? ""

    Label { ui: root.ui?.contentText ?? null; width: parent.width; lineHeight: 1.2 }
    Label {
        ui: root.ui?.result_mood ?? null
        anchors.horizontalCenter: parent.horizontalCenter
        font.pixelSize: Theme.big
        font.bold: true
        color: (root.ui?.bg_img?.negative ?? false) ? Theme.jade : Theme.vermilion
    }
}
