import QtQuick

// The life's record lines at leisure, every one of them from the first year on.
Dialog {
    id: root

    title: root.ui.txDetialTitle.text

    Label {
        ui: root.ui.txDetialRecords
        width: parent.width
        lineHeight: 1.3
    }

    Button {
        ui: root.ui.btnCloseDetial
        tone: "paper"
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
