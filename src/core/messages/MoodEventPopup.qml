import QtQuick

// A special mood event: what happened, the mood at its extreme, and the choice.
Dialog {
    id: root

    Label {
        ui: root.ui.tip_Text
        width: parent.width
        lineHeight: 1.3
    }

    MoodGauge {
        red: root.ui.sdMood_red
        blue: root.ui.sdMood_blue
        width: parent.width
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap
        VideoButton { ui: root.ui.ad_Obj }
        Button { ui: root.ui.btnOk }
    }
}
