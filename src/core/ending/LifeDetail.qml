import QtQuick

// The life's record lines at leisure.
Dialog {
    id: root
}
