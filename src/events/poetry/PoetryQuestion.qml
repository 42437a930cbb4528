pragma ComponentBehavior: Bound
import QtQuick

// One question: the poem's title and two lines, one of them blank, and four answers.
Dialog {
    id: root

    PoetryLine { ui: root.ui.textTopic; font.pixelSize: Theme.body }
    PoetryLine { ui: root.ui.textOne }
    PoetryLine { ui: root.ui.textTow }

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
