pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes

// A radar of several qualities, each 0 to `maximum`: from a node's `ui.values` or from `values`, with
// one name per axis in `labels`.
Item {
    id: chart

    property var ui: null
    property var values: chart.ui?.values ?? []
    property var labels: []
    property real maximum: 1
    property color tone: Theme.vermilion

    readonly property int count: Math.max(3, chart.labels.length, chart.values.length)
    readonly property real radius: Math.min(width, height) / 2 - 44
    readonly property var centre: Qt.point(width / 2, height / 2)

    function corner(i: int, f: real): point {
        const a = -Math.PI / 2 + i * 2 * Math.PI / chart.count;
        return Qt.point(chart.centre.x + Math.cos(a) * chart.radius * f, chart.centre.y + Math.sin(a) * chart.radius * f);
    }

    function ring(f: real): var {
        const points = [];
        for (let i = 0; i <= chart.count; ++i)
            points.push(chart.corner(i % chart.count, f));
        return points;
    }

    function shape(): var {
        const points = [];
        for (let i = 0; i <= chart.count; ++i) {
            const v = Number(chart.values[i % chart.count] ?? 0);
            points.push(chart.corner(i % chart.count, Math.max(0, Math.min(1, v / chart.maximum))));
        }
        return points;
    }

    implicitWidth: 260
    implicitHeight: 260
    visible: chart.ui?.active ?? true

    Vector {
        anchors.fill: parent

        Shape {
            anchors.fill: parent

            ShapePath {
                strokeColor: Theme.edge
                strokeWidth: 1.5
                fillColor: Theme.paper
                PathPolyline { path: chart.ring(1) }
            }
            ShapePath {
                strokeColor: Theme.edge
                strokeWidth: 1
                fillColor: "transparent"
                PathPolyline { path: chart.ring(2 / 3) }
            }
            ShapePath {
                strokeColor: Theme.edge
                strokeWidth: 1
                fillColor: "transparent"
                PathPolyline { path: chart.ring(1 / 3) }
            }
            ShapePath {
                strokeColor: Theme.edge
                strokeWidth: 1
                fillColor: "transparent"
                PathMultiline {
                    paths: {
                        const lines = [];
                        for (let i = 0; i < chart.count; ++i)
                            lines.push([chart.centre, chart.corner(i, 1)]);
                        return lines;
                    }
                }
            }
            ShapePath {
                strokeColor: chart.tone
                strokeWidth: 2.5
                fillColor: Qt.rgba(chart.tone.r, chart.tone.g, chart.tone.b, 0.35)
                joinStyle: ShapePath.RoundJoin
                PathPolyline { path: chart.shape() }
            }
        }
    }

    Repeater {
        model: chart.labels

        Label {
            required property string modelData
            required property int index
            readonly property var at: chart.corner(index, 1)
            text: modelData
            wrapMode: Text.NoWrap
            font.pixelSize: Theme.small
            color: Theme.fadedInk
            x: Math.max(0, Math.min(chart.width - width, at.x - width / 2 + (at.x - chart.centre.x) * 0.25))
            y: Math.max(0, Math.min(chart.height - height, at.y - height / 2 + (at.y - chart.centre.y) * 0.22))
        }
    }
}
