import QtQuick

// More room for the warehouse: up to the next full hundred, or twenty places for a video.
Dialog {
    id: root

    Label {
        ui: root.ui?.m_Hint_UI ?? null
        width: parent.width
    }

    Slider {
        ui: root.ui?.slider_UI ?? null
        width: parent.width
        showField: false
    }

    TextField {
        ui: root.ui?.m_Input_UI ?? null
        width: parent.width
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

    VideoButton {
        ui: root.ui?.ad_Button ?? null
        text: root.ui?.ad_Button?.txLeftADTime?.text ?? ""
        width: parent.width
    }
}
