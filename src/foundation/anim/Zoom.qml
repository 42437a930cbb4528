import QtQuick

// What a pulse node grows and shrinks: its contents, scaled as the node says.
Item {
    id: pulse

    property var ui: null
    default property alias content: box.data

    implicitWidth: box.childrenRect.width
    implicitHeight: box.childrenRect.height
    visible: pulse.ui?.active ?? true

    Item {
        id: box
        anchors.fill: parent
        transform: Scale {
            origin.x: box.width / 2
            origin.y: box.height / 2
            xScale: pulse.ui?.scale?.[0] ?? 1
            yScale: pulse.ui?.scale?.[1] ?? 1
        }
    }
}
