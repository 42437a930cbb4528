import QtQuick

// The age-milestone gift: a picture of the age reached, the sum, and how to take it.
Dialog {
    id: root

    Picture {
        ui: root.ui?.icon ?? null
        width: 200
        height: 150
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Label { ui: root.ui?.txAddMoney ?? null; width: parent.width; lineHeight: 1.3 }

    Button { ui: root.ui?.objBtnNoAD ?? null; tone: "jade"; width: parent.width }
    VideoButton { ui: root.ui?.btnWatch ?? null; width: parent.width }
}
