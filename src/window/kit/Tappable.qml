import QtQuick

// What a player taps: a Button or Toggle node (`ui`), or `clicked` for taps that only the view knows.
// The runtime decides whether the tap reaches the node; a node that is not interactable looks disabled.
Item {
    id: tappable

    property var ui: null
    // False greys the control out; a node says so itself with `interactable`.
    property bool available: tappable.ui?.interactable ?? true
    readonly property bool pressed: area.pressed
    // Marks the items that tests check for size and reach.
    readonly property bool kitTarget: true

    signal clicked()

    implicitWidth: Theme.target
    implicitHeight: Theme.target
    visible: tappable.ui?.active ?? true
    z: tappable.ui?.layer ?? 0
    scale: area.pressed && tappable.available ? 0.96 : 1

    Behavior on scale {
        NumberAnimation { duration: 70 }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: tappable.available ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: {
            if (tappable.ui)
                tappable.ui.tap();
            else if (tappable.available)
                tappable.clicked();
        }
    }
}
