import QtQuick

// The privacy consent: the text with its two agreements as links, and the two answers.
Dialog {
    id: root

    title: root.ui?.txTitle?.text ?? ""

    RichLabel {
        ui: root.ui?.regexHypertext ?? null
        width: parent.width
    }

    // The message keeps its place while it is not shown, so that the answers below never move under
    // the pointer.
    Item {
        width: parent.width
        height: message.height

        AntiMsg { id: message; ui: root.ui?.antiMsg ?? null }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap
        Button { ui: root.ui?.reject_Btn ?? null; tone: "paper" }
        Button { ui: root.ui?.agree_Btn ?? null; tone: "vermilion" }
    }
}
