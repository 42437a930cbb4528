import QtQuick

// The year's random event: a story and two answers, each with what it costs or brings; an answer that
// leads to a drawn result turns the page to the result.
Dialog {
    id: root

    Picture {
        ui: root.ui.imgVignette
        width: parent.width
        height: width * 200 / 480
        crop: true
    }

    Column {
        visible: root.ui.objChoose.active
        width: parent.width
        spacing: Theme.gap

        Label { ui: root.ui.objChoose.txContent_event; width: parent.width; lineHeight: 1.3 }

        Column {
            visible: root.ui.objChoose.btnYes.active
            width: parent.width
            spacing: 4
            Button { ui: root.ui.objChoose.btnYes; text: root.ui.objChoose.btnYes.txContent_yes.text; width: parent.width }
            Label { ui: root.ui.objChoose.txContent_yesPropertyBt; width: parent.width; color: Theme.fadedInk; font.pixelSize: Theme.small }
        }
        Column {
            visible: root.ui.objChoose.btnNo.active
            width: parent.width
            spacing: 4
            Button { ui: root.ui.objChoose.btnNo; text: root.ui.objChoose.btnNo.txContent_no.text; tone: "jade"; width: parent.width }
            Label { ui: root.ui.objChoose.txContent_noPropertyBt; width: parent.width; color: Theme.fadedInk; font.pixelSize: Theme.small }
        }
    }

    Column {
        visible: root.ui.objResult.active
        width: parent.width
        spacing: Theme.gap

        Label { ui: root.ui.objResult.txContent_resultTitlte; font.bold: true; color: Theme.vermilion }
        Label { ui: root.ui.objResult.txContent_resltRate; color: Theme.fadedInk; font.pixelSize: Theme.small }
        Label { ui: root.ui.objResult.txContent_result; width: parent.width; lineHeight: 1.3 }
        Label { ui: root.ui.objResult.txContent_resultProperty; width: parent.width; font.bold: true }
        Button { ui: root.ui.objResult.btnClose; anchors.horizontalCenter: parent.horizontalCenter }
    }
}
