import QtQuick

// A talk with the sages: the mood settles.
MoodSpendPanel {
    title: "清谈"
}
