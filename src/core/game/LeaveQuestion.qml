import QtQuick

// The question on closing the window, a view of the top layer: drawn only while it is asked.
Item {
    id: root

    required property var ui

    Panel { ui: root.ui; view: "LeaveQuestionDialog" }
}
