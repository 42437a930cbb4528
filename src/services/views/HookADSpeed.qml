import QtQuick

// The port's boost: the time left on a slider of eight hours, and an hour more for a video (free while
// the port's tutorial runs).
Dialog {
    id: root

    Label {
        ui: root.ui?.adTime_Text ?? null
        anchors.horizontalCenter: parent.horizontalCenter
        font.pixelSize: Theme.title
        font.bold: true
    }
    ProgressBar {
        value: (root.ui?.m_Slider?.max ?? 0) > 0 ? (root.ui?.m_Slider?.value ?? 0) / root.ui.m_Slider.max : 0
        width: parent.width
    }
    VideoButton { ui: root.ui?.ad_Btn ?? null; width: parent.width }
    Button { ui: root.ui?.guid_Btn ?? null; tone: "jade"; width: parent.width }
}
