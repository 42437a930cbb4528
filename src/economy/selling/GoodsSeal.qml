import QtQuick

// The sell panel: the whole stack stands ready at this year's price with its profit and proceeds, so one
// more tap sells. A goods off the market this year shows why it cannot be sold.
Dialog {
    id: root

    title: root.ui?.item_name?.text ?? ""

    Picture {
        ui: root.ui?.item_Sprite ?? null
        width: 72
        height: 72
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Column {
        visible: root.ui?.canSeal?.active ?? false
        width: parent.width
        spacing: Theme.gap

        Label {
            ui: root.ui?.canSeal?.hint_UI ?? null
            width: parent.width
            readonly property real sign: root.ui?.canSeal?.hint_UI?.sign ?? 0
            color: sign < 0 ? Theme.loss : sign > 0 ? Theme.gain : Theme.ink
            font.bold: true
        }
        Label {
            ui: root.ui?.canSeal?.hintTotal_UI ?? null
            width: parent.width
        }
        Slider {
            ui: root.ui?.canSeal?.slider_UI ?? null
            width: parent.width
            showField: false
        }
        TextField {
            ui: root.ui?.canSeal?.input_UI ?? null
            width: parent.width
        }
        Button {
            ui: root.ui?.canSeal?.sell_Btn ?? null
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    Label {
        ui: root.ui?.cantSeal?.txCantSeal ?? null
        visible: root.ui?.cantSeal?.active ?? false
        width: parent.width
    }

    Button {
        ui: root.ui?.close_Btn ?? null
        tone: "paper"
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
