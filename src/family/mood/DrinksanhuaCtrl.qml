import QtQuick

// A drink with friends: the mood rises.
MoodSpendPanel {
    title: "小酌"
}
