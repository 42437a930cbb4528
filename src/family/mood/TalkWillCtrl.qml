import QtQuick

// A talk with the sages: the mood settles.
MoodSpendPanel {
    id: talk

    title: talk.ui?.tx_ui_talk?.text ?? ""
}
