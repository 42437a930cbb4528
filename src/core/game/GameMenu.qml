import QtQuick

// The menu of a life: sound and music, help, about and early retirement.
Dialog {
    id: root

    title: root.ui.tx_ui_menu.text

    SoundSwitchRow { ui: root.ui.soundSwitch; width: parent.width }
    SoundSwitchRow { ui: root.ui.bgSoundSwitch; width: parent.width }

    Flow {
        width: parent.width
        spacing: Theme.gap
        Button { ui: root.ui.btnHelp; tone: "paper" }
        Button { ui: root.ui.btnAbout; tone: "paper" }
        Button { ui: root.ui.btnRetire }
    }
}
