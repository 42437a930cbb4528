import QtQuick

// The buy panel: the most units that can be bought stand ready, so one more tap buys them.
Dialog {
    id: root

    title: root.ui?.item_name?.text ?? ""

    Row {
        spacing: Theme.gap
        Picture {
            ui: root.ui?.item_Sprite ?? null
            width: 72
            height: 72
        }
        Label {
            ui: root.ui?.hint_UI ?? null
            width: root.cardWidth - 72 - 3 * Theme.margin
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Slider {
        ui: root.ui?.slider_UI ?? null
        width: parent.width
        showField: false
    }

    TextField {
        ui: root.ui?.input_UI ?? null
        width: parent.width
    }

    Label {
        ui: root.ui?.txTotal ?? null
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        font.bold: true
    }

    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Button {
            ui: root.ui?.close_Btn ?? null
            tone: "paper"
        }
        Button {
            ui: root.ui?.buy_Btn ?? null
            tone: (root.ui?.buy_Btn?.affordable ?? true) ? "vermilion" : "paper"
        }
    }
}
