import QtQuick

// A slider of a Slider node (`ui.min`, `ui.max`, `ui.value`, `ui.whole`) with a number field beside it
// for an exact amount. Dragging and typing both go to the node, which clamps and rounds.
Item {
    id: slider

    property var ui: null
    property bool showField: true
    readonly property real from: slider.ui?.min ?? 0
    readonly property real to: slider.ui?.max ?? 1
    readonly property real value: slider.ui?.value ?? 0
    readonly property bool whole: slider.ui?.whole ?? false
    // Where the handle's centre runs, in the slider's own coordinates (the window driver aims by them).
    readonly property real grooveStart: handle.width / 2
    readonly property real grooveEnd: track.width - handle.width / 2
    readonly property real fraction: slider.to > slider.from ? (slider.value - slider.from) / (slider.to - slider.from) : 0

    function valueAt(x: real): real {
        const f = Math.max(0, Math.min(1, (x - slider.grooveStart) / Math.max(1, slider.grooveEnd - slider.grooveStart)));
        return slider.from + f * (slider.to - slider.from);
    }

    function shown(v: real): string {
        return slider.whole ? String(Math.round(v)) : v.toFixed(2);
    }

    implicitWidth: 420
    implicitHeight: Theme.buttonHeight
    visible: slider.ui?.active ?? true

    Item {
        id: track
        readonly property bool kitTarget: true
        anchors.left: parent.left
        anchors.right: slider.showField ? box.left : parent.right
        anchors.rightMargin: slider.showField ? Theme.gap : 0
        height: parent.height

        Rectangle {
            x: slider.grooveStart
            width: slider.grooveEnd - slider.grooveStart
            anchors.verticalCenter: parent.verticalCenter
            height: 10
            radius: 5
            color: Theme.track
            border.color: Theme.edge
        }

        Rectangle {
            x: slider.grooveStart
            width: (slider.grooveEnd - slider.grooveStart) * slider.fraction
            anchors.verticalCenter: parent.verticalCenter
            height: 10
            radius: 5
            color: Theme.vermilion
        }

        Rectangle {
            id: handle
            width: Theme.target
            height: Theme.target
            radius: width / 2
            anchors.verticalCenter: parent.verticalCenter
            x: slider.grooveStart + (slider.grooveEnd - slider.grooveStart) * slider.fraction - width / 2
            color: Theme.card
            border.color: Theme.gold
            border.width: 3

            Rectangle {
                anchors.centerIn: parent
                width: 14
                height: 14
                radius: 7
                color: Theme.vermilion
            }
        }

        MouseArea {
            anchors.fill: parent
            preventStealing: true
            onPressed: mouse => slider.ui?.drag(slider.valueAt(mouse.x))
            onPositionChanged: mouse => slider.ui?.drag(slider.valueAt(mouse.x))
        }
    }

    Rectangle {
        id: box
        readonly property bool kitTarget: true
        visible: slider.showField
        anchors.right: parent.right
        width: 96
        height: parent.height
        radius: Theme.radius
        color: Theme.card
        border.color: number.activeFocus ? Theme.gold : Theme.edge
        border.width: Theme.rule

        TextInput {
            id: number
            anchors.fill: parent
            anchors.margins: 8
            horizontalAlignment: TextInput.AlignHCenter
            verticalAlignment: TextInput.AlignVCenter
            font.pixelSize: Theme.body
            color: Theme.ink
            clip: true
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            validator: RegularExpressionValidator { regularExpression: /-?[0-9]*\.?[0-9]*/ }
            onEditingFinished: {
                const typed = parseFloat(number.text);
                if (!isNaN(typed) && slider.ui)
                    slider.ui.drag(typed);
                number.text = slider.shown(slider.value);
            }
        }

        Binding {
            target: number
            property: "text"
            value: slider.shown(slider.value)
            when: !number.activeFocus
            restoreMode: Binding.RestoreNone
        }
    }
}
