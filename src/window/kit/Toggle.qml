import QtQuick

// An on/off switch: a Toggle node (`ui.on`) or `checked` with `toggled`.
Tappable {
    id: toggle

    property bool checked: toggle.ui?.on ?? false

    signal toggled(bool on)

    implicitWidth: 76
    implicitHeight: Theme.target
    onClicked: toggle.toggled(!toggle.checked)

    Rectangle {
        id: track
        anchors.centerIn: parent
        width: 68
        height: 36
        radius: height / 2
        color: !toggle.available ? Theme.disabled : toggle.checked ? Theme.jade : Theme.track
        border.color: toggle.checked ? Theme.gold : Theme.edge
        border.width: Theme.rule

        Behavior on color {
            ColorAnimation { duration: 120 }
        }

        Rectangle {
            width: 28
            height: 28
            radius: 14
            y: 4
            x: toggle.checked ? track.width - width - 4 : 4
            color: Theme.card
            border.color: Theme.edge

            Behavior on x {
                NumberAnimation { duration: 120; easing.type: Easing.OutCubic }
            }
        }
    }
}
