import QtQuick

// A text field of an InputField node: `ui.text`, `ui.placeholder`, `ui.numeric`, `ui.limit`, `ui.focused`.
// Typing, pasting and the input method's commits go to the node, which filters them; the edit ends on
// Enter or when the runtime takes the focus away. An Enter that the input method is still composing
// with (a pinyin candidate) only ends the composition.
Rectangle {
    id: field

    property var ui: null
    property string placeholder: field.ui?.placeholder ?? ""
    readonly property bool kitTarget: true
    readonly property bool engineFocused: field.ui?.focused ?? false
    property alias input: input

    implicitWidth: 300
    implicitHeight: Theme.buttonHeight
    visible: field.ui?.active ?? true
    radius: Theme.radius
    color: Theme.card
    border.color: input.activeFocus ? Theme.gold : Theme.edge
    border.width: Theme.rule

    onEngineFocusedChanged: {
        if (!field.engineFocused && input.activeFocus)
            input.focus = false;
    }

    TextInput {
        id: input
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: Theme.body
        color: Theme.ink
        selectionColor: Theme.gold
        selectedTextColor: Theme.ink
        selectByMouse: true
        clip: true
        inputMethodHints: (field.ui?.numeric ?? false) ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
        onTextEdited: {
            if (!field.ui)
                return;
            field.ui.type(input.text);
            // The node may have refused characters (digits only, a length limit).
            if (input.text !== field.ui.text)
                input.text = field.ui.text;
        }
        onActiveFocusChanged: {
            if (!input.activeFocus && field.ui)
                field.ui.submitEdit();
        }
        Keys.onPressed: event => {
            if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
                return;
            event.accepted = true;
            if (input.preeditText !== "")
                return;
            if (field.ui)
                field.ui.submitEdit();
            input.focus = false;
        }
    }

    Binding {
        target: input
        property: "text"
        value: field.ui?.text ?? ""
        when: !input.activeFocus
        restoreMode: Binding.RestoreNone
    }

    Label {
        anchors.fill: input
        visible: input.text === "" && input.preeditText === ""
        text: field.placeholder
        color: Theme.fadedInk
        shrink: true
        verticalAlignment: Text.AlignVCenter
    }

    // The field takes the focus only if the runtime lets the tap through (no modal panel over it).
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.IBeamCursor
        onPressed: mouse => {
            if (field.ui && !field.ui.tap())
                return;
            input.forceActiveFocus();
            input.cursorPosition = input.positionAt(mouse.x - input.x, mouse.y - input.y);
        }
    }
}
