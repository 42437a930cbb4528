import QtQuick

// The help text of an industry.
Dialog {
    id: root
    Label { ui: root.ui?.txContent ?? null; width: parent.width }
}
