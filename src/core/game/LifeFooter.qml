import QtQuick

// The bottom of the life screen: the tab bar of the life's pages, and the round next-year button with
// the age on it.
Rectangle {
    id: footer

    required property var hub
    property var bars: null

    color: Theme.lacquer

    Rectangle {
        width: parent.width
        height: Theme.rule
        color: Theme.gold
    }

    LifeTabBars {
        ui: footer.bars
        x: 0
        y: 0
        width: nextYear.x - Theme.gap
        height: footer.height
    }

    Tappable {
        id: nextYear

        ui: footer.hub.btnNextYear
        x: footer.width - width - Theme.margin
        y: -28
        width: 130
        height: 130

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: nextYear.available ? Theme.vermilion : Theme.disabled
            border.color: Theme.gold
            border.width: 4
        }

        Label {
            ui: footer.hub.yera_UI
            anchors.horizontalCenter: parent.horizontalCenter
            y: 18
            color: Theme.card
            font.pixelSize: Theme.big
            font.bold: true
            wrapMode: Text.NoWrap
        }

        Label {
            text: footer.hub.btnNextYear.text
            anchors.horizontalCenter: parent.horizontalCenter
            y: 78
            color: footer.hub.btnNextYear.keep_age_Obj.active ? Theme.card : Theme.gold
            wrapMode: Text.NoWrap
        }
    }
}
