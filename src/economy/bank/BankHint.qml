import QtQuick

// A message of the bank that the life's message chain shows.
Dialog {
    id: root
    Label { ui: root.ui?.txContent ?? null; width: parent.width }
    Button { ui: root.ui?.btnClose ?? null; anchors.horizontalCenter: parent.horizontalCenter }
}
