import QtQuick
import QtQuick.Shapes

// A new set of spouses raised their skills: the text, and the set's flowers before the rise, an arrow,
// and the flowers after, on a band of their own.
Dialog {
    id: root

    Label { ui: root.ui?.txContent ?? null; width: parent.width; lineHeight: 1.2; horizontalAlignment: Text.AlignHCenter }
    Rectangle {
        width: parent.width
        height: 64
        radius: Theme.radius
        color: Theme.paper
        border.color: Theme.edge
        border.width: Theme.rule
        Row {
            anchors.centerIn: parent
            spacing: Theme.gap * 2
            FereFlowers { ui: root.ui?.rowBefore ?? null; anchors.verticalCenter: parent.verticalCenter }
            Shape {
                anchors.verticalCenter: parent.verticalCenter
                width: 34
                height: 24
                ShapePath {
                    strokeColor: Theme.gold
                    strokeWidth: 4
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    joinStyle: ShapePath.RoundJoin
                    startX: 2
                    startY: 12
                    PathLine { x: 30; y: 12 }
                    PathMove { x: 20; y: 2 }
                    PathLine { x: 31; y: 12 }
                    PathLine { x: 20; y: 22 }
                }
            }
            FereFlowers { ui: root.ui?.rowAfter ?? null; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
