import QtQuick

// A choice of one of two partners: the first spouse of a life, or the skill that partner 3007 imitates.
// A tap on a portrait marks it and shows its skill; the confirm button appears once one is chosen.
// Neither moves what is on the card.
Dialog {
    id: root

    Label { ui: root.ui?.txWord ?? null; width: parent.width; lineHeight: 1.2 }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap
        // The mark of one option is the other's tag: it shows on the one not chosen's side.
        TwoPartnerOption { ui: root.ui?.btn1 ?? null; face: root.ui?.btn1?.icon1 ?? null; name: root.ui?.btn1?.txName1 ?? null; mark: root.ui?.btn2?.iconTag2 ?? null }
        TwoPartnerOption { ui: root.ui?.btn2 ?? null; face: root.ui?.btn2?.icon2 ?? null; name: root.ui?.btn2?.txName2 ?? null; mark: root.ui?.btn1?.iconTag1 ?? null }
    }
    // The chosen one's skill (where the choice has one) and the confirm button have their room from the
    // start: a pick that grew the dialog would move the button the player aims at next.
    Item {
        visible: root.ui?.txSkill !== undefined
        width: parent.width
        height: Math.max(skill.implicitHeight, 2 * skill.lineHeight * lines.lineSpacing)

        FontMetrics {
            id: lines
            font: skill.font
        }
        Label {
            id: skill
            ui: root.ui?.txSkill ?? null
            width: parent.width
            lineHeight: 1.2
        }
    }
    Item {
        width: parent.width
        height: ok.height

        Button {
            id: ok
            ui: root.ui?.btnOk ?? null
            text: root.ui?.tx_ui_chooseThisOne?.text ?? ""
            tone: "jade"
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
