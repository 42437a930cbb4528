import QtQuick

// The menu's settings: sound and music, the announcement, about, and a new name.
Dialog {
    id: root

    title: root.ui.tx_ui_settingsTitle.text

    SoundSwitchRow { ui: root.ui.soundSwitch; width: parent.width }
    SoundSwitchRow { ui: root.ui.bgSoundSwitch; width: parent.width }

    Flow {
        width: parent.width
        spacing: Theme.gap
        Button { ui: root.ui.btnAnnounce; tone: "paper" }
        Button { ui: root.ui.btnAbout; tone: "paper" }
        Button { ui: root.ui.btnRename; tone: "paper" }
    }
}
