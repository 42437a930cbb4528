import QtQuick

// A drink with friends: the mood rises.
MoodSpendPanel {
    id: drink

    title: drink.ui?.tx_ui_drink?.text ?? ""
}
