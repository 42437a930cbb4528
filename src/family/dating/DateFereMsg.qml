import QtQuick

// A date: the partner's portrait, words and good feeling; what a date costs and its button, which
// offers marriage once the feeling is full; a refusal with the reason to buy.
Dialog {
    id: root

    title: root.ui?.txName?.text ?? ""

    Row {
        spacing: Theme.gap
        Tappable {
            ui: root.ui?.icon ?? null
            width: 170
            height: 220
            Picture { ui: root.ui?.icon?.imgPortrait ?? null; anchors.fill: parent }
        }
        Column {
            width: parent.parent.width - 170 - Theme.gap
            spacing: Theme.gap
            Label { ui: root.ui?.txProperty ?? null; color: Theme.jade; font.bold: true; width: parent.width; shrink: true }
            Label { ui: root.ui?.txGoodfeeling ?? null; font.bold: true; color: Theme.vermilion; width: parent.width; shrink: true }
            ProgressBar {
                width: parent.width
                value: (root.ui?.m_slider?.value ?? 0) / 100
                tone: Theme.vermilion
            }
            Label {
                ui: root.ui?.bgFereWord?.txFereWord ?? null
                visible: root.ui?.bgFereWord?.active ?? false
                width: parent.width
                lineHeight: 1.2
                font.italic: true
            }
        }
    }
    Label { ui: root.ui?.txAssociateCost ?? null; width: parent.width; color: Theme.fadedInk }
    // The two buttons share the width evenly, so that neither moves when the date turns into a proposal.
    Row {
        id: answers
        spacing: Theme.gap
        width: parent.width
        Button { ui: root.ui?.btnAssociate ?? null; text: root.ui?.tx_ui_date?.text ?? ""; available: root.ui?.btnAssociate?.btn_child?.active ?? true; width: (answers.width - answers.spacing) / 2 }
        Button { ui: root.ui?.btnShowAssociateTab ?? null; text: root.ui?.tx_ui_goBetween?.text ?? ""; tone: "gold"; width: (answers.width - answers.spacing) / 2 }
    }
    Column {
        visible: root.ui?.objMarriageReject?.active ?? false
        width: parent.width
        spacing: Theme.gap
        Label { ui: root.ui?.objMarriageReject?.txReject ?? null; width: parent.width; color: Theme.vermilion; lineHeight: 1.2 }
        Row {
            spacing: Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter
            Button { ui: root.ui?.objMarriageReject?.btnExplainReject ?? null; text: root.ui?.objMarriageReject?.btnExplainReject?.txRejectExplainBtn?.text ?? ""; tone: "gold" }
            Button { ui: root.ui?.objMarriageReject?.btnCloseReject ?? null; text: root.ui?.tx_ui_fereRejectClose?.text ?? ""; tone: "paper" }
        }
    }

    Panel { parent: root; ui: root.ui?.DateFereAssociate ?? null; view: "DateFereAssociate" }
    Panel { parent: root; ui: root.ui?.FereSpecialMarryAsk2006 ?? null; view: "FereSpecialMarryAsk2006" }
}
