pragma ComponentBehavior: Bound
import QtQuick

// One question: the poem's title and two lines, one of them blank, and four answers.
Dialog {
    id: root

    component Part: Label {
        id: part
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.title
        color: (ui?.blank ?? false) ? Theme.vermilion : Theme.ink

        // The blank's marker: a writing line where the missing words go.
        Rectangle {
            visible: part.ui?.blank ?? false
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: parent.width * 0.6
            height: Theme.rule
            color: Theme.vermilion
        }
    }

    Part { ui: root.ui.textTopic; font.pixelSize: Theme.body }
    Part { ui: root.ui.textOne }
    Part { ui: root.ui.textTow }

    Repeater {
        model: [root.ui.answer0, root.ui.answer1, root.ui.answer2, root.ui.answer3]
        Button {
            required property var modelData
            ui: modelData
            text: modelData?.textShow?.text ?? ""
            tone: "paper"
            width: parent.width
        }
    }
    Button { ui: root.ui.btnQuit; tone: "jade"; anchors.horizontalCenter: parent.horizontalCenter }
}
