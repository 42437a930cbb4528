pragma ComponentBehavior: Bound
import QtQuick

// The end of the challenge: the duels won in order, fireworks for a full win, the failure line for none.
Dialog {
    id: root

    Label { ui: root.ui.name_Text; anchors.horizontalCenter: parent.horizontalCenter; font.bold: true }
    Label { ui: root.ui.process_Text; anchors.horizontalCenter: parent.horizontalCenter; font.pixelSize: Theme.big; color: Theme.vermilion }
    Sparkle { visible: root.ui.ImagFireWork.active; width: parent.width; height: 60 }
    Label { ui: root.ui.ShowWin; text: root.ui.ShowWin.text ?? ""; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.jade; font.bold: true }
    Repeater {
        model: root.ui.tf_Content.rows
        Label {
            required property var modelData
            ui: modelData
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
    Label { ui: root.ui.Text_FailResult; width: parent.width; lineHeight: 1.3 }
}
