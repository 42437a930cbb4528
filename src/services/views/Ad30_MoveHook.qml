import QtQuick

// The floating button of the port screen that opens the wheel.
Button {
    id: root

    tone: "gold"
    visible: root.ui?.active ?? false
}
