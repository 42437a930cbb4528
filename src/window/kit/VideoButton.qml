pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes

// A button whose reward comes after a short video, marked with a small strip of film.
Button {
    id: button

    tone: "gold"
    lead: 40

    Vector {
        id: film
        x: Theme.margin + 4
        anchors.verticalCenter: parent.verticalCenter
        width: 34
        height: 26

        Rectangle {
            anchors.fill: parent
            radius: 4
            color: button.available ? Theme.lacquer : Theme.disabledInk
        }

        // The sprocket holes along both edges.
        Repeater {
            model: 8

            Rectangle {
                required property int index
                x: 3 + (index % 4) * 8
                y: index < 4 ? 2 : film.height - 6
                width: 4
                height: 4
                radius: 1
                color: Theme.card
            }
        }

        Shape {
            anchors.centerIn: parent
            width: 10
            height: 10

            ShapePath {
                strokeWidth: -1
                fillColor: Theme.gold
                startX: 1; startY: 0
                PathLine { x: 10; y: 5 }
                PathLine { x: 1; y: 10 }
                PathLine { x: 1; y: 0 }
            }
        }
    }
}
