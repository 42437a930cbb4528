import QtQuick

// The real-name check: name and number, the service agreement to accept, and OK. While the local
// stand-in answers, a line says that it checks nobody and fills in a made-up adult when tapped.
Dialog {
    id: root

    title: root.ui?.txTitle?.text ?? ""

    Label { ui: root.ui?.txIntro ?? null; width: parent.width; color: Theme.fadedInk }

    Tappable {
        id: standIn
        ui: root.ui?.standInLine ?? null
        visible: root.ui?.standInLine?.active ?? false
        width: parent.width
        height: Math.max(Theme.target, standInText.implicitHeight + Theme.gap)

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.track
            border.color: Theme.vermilion
            border.width: Theme.rule
        }

        Label {
            id: standInText
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            text: standIn.ui?.text ?? ""
            color: Theme.vermilion
        }
    }

    TextField { ui: root.ui?.name_InputField ?? null; width: parent.width }
    TextField { ui: root.ui?.idCard_InputField ?? null; width: parent.width }

    Row {
        spacing: Theme.gap
        width: parent.width
        Toggle { id: agree; ui: root.ui?.agreeToggle ?? null }
        RichLabel {
            ui: root.ui?.xieyiHypertext ?? null
            width: parent.width - agree.width - Theme.gap
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    // The message and the busy line share one place, kept while neither shows, so that the button
    // below them never moves under the pointer.
    Item {
        width: parent.width
        height: Math.max(message.height, busy.implicitHeight)

        AntiMsg { id: message; ui: root.ui?.antiMsg ?? null }

        Label {
            id: busy
            visible: root.ui?.loading_obj?.active ?? false
            ui: root.ui?.loading_obj?.txBusy ?? null
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            color: Theme.jade
        }
    }

    Button { ui: root.ui?.ok_Button ?? null; anchors.horizontalCenter: parent.horizontalCenter }

    Panel { parent: root; ui: root.ui?.xieyi_Panel ?? null; view: "AuthAgreement" }
}
