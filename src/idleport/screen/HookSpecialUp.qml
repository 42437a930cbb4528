import QtQuick

// The harbour upgrade window: the harbour's level, the extra harbours it opens and the income bonus it
// gives, and the talent points the next level costs.
Dialog {
    id: root
    readonly property var port: root.ui?.portUp_ctrl ?? null

    TabBar {
        width: parent.width
        height: Theme.buttonHeight
        tabs: [root.ui?.tabCtrl_Normal?.tabPort]
    }

    Label { text: root.ui?.note ?? ""; width: parent.width; color: Theme.fadedInk }

    Repeater {
        model: [root.port?.portLv_text, root.port?.extraCount_text, root.port?.extraAdd_text, root.port?.cost_Obj?.upCost_text]

        Row {
            id: line

            required property var modelData

            visible: line.modelData?.active ?? false
            spacing: Theme.gap
            Label { text: line.modelData?.caption ?? ""; width: 200; color: Theme.fadedInk }
            Label { ui: line.modelData ?? null; font.bold: true; wrapMode: Text.NoWrap }
        }
    }

    CostButton {
        ui: root.port?.up_btn ?? null
        anchors.horizontalCenter: parent.horizontalCenter
        width: 260
    }
}
