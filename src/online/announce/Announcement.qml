import QtQuick

// The announcement panel: the last notice, or the update notice with its button, on a sheet that is
// never shorter than its floor and grows with the notice.
Dialog {
    id: root

    title: root.ui?.txNoticeTitle?.text ?? ""

    Rectangle {
        width: parent.width
        height: root.ui?.sheet?.height ?? 0
        radius: Theme.radius
        color: Theme.paper
        border.color: Theme.edge
        border.width: Theme.rule

        Column {
            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * Theme.gap
            spacing: Theme.gap

            Label { ui: root.ui?.txNoteceDate ?? null; color: Theme.fadedInk; font.pixelSize: Theme.small }
            Label {
                id: notice
                ui: root.ui?.txNoticeContent ?? null
                width: parent.width
                lineHeight: 1.3
                onImplicitHeightChanged: notice.report()
                Component.onCompleted: notice.report()
                function report() {
                    root.ui?.noticeSize?.measure([notice.width, notice.implicitHeight]);
                }
            }
        }
        Button {
            ui: root.ui?.update_Btn ?? null
            tone: "jade"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gap
        }
    }
}
