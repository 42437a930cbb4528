import QtQuick
import QtQuick.Shapes

// A button that answers only on its own outline, so presses on the clear corners of an odd-shaped
// picture reach what lies below. The outline is an SVG path in the button's coordinates.
Item {
    id: button

    property var ui: null
    property string sprite: ""
    property string outline: `M0 0H${button.width}V${button.height}H0Z`
    readonly property bool kitTarget: true

    implicitWidth: Theme.target
    implicitHeight: Theme.target
    visible: button.ui?.active ?? true
    scale: area.pressed ? 0.96 : 1

    Picture {
        anchors.fill: parent
        sprite: button.sprite
    }

    Shape {
        id: shape
        anchors.fill: parent
        containsMode: Shape.FillContains

        ShapePath {
            fillColor: "transparent"
            strokeWidth: -1

            PathSvg {
                path: button.outline
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        containmentMask: shape
        onClicked: button.ui?.tap()
    }
}
