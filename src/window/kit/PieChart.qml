pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes

// Shares of a whole as slices: from a node's `ui.values` or from `values`, named by `labels`, with a
// legend of names and percentages beside the pie.
Item {
    id: chart

    property var ui: null
    property var values: chart.ui?.values ?? []
    property var labels: []
    property bool legend: true

    readonly property real total: chart.values.reduce((sum, v) => sum + Math.max(0, Number(v)), 0)
    readonly property real pieSize: chart.legend ? Math.min(chart.height, chart.width * 0.5) : Math.min(chart.width, chart.height)

    function startOf(i: int): real {
        let sum = 0;
        for (let k = 0; k < i; ++k)
            sum += Math.max(0, Number(chart.values[k]));
        return chart.total > 0 ? sum / chart.total * 360 : 0;
    }

    implicitWidth: 420
    implicitHeight: 200
    visible: chart.ui?.active ?? true

    Vector {
        id: pie
        width: chart.pieSize
        height: chart.pieSize
        anchors.verticalCenter: parent.verticalCenter

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.track
            border.color: Theme.edge
            border.width: Theme.rule
        }

        Repeater {
            model: chart.values.length

            Shape {
                id: slice

                required property int index
                readonly property real sweep: chart.total > 0 ? Math.max(0, Number(chart.values[index])) / chart.total * 360 : 0

                anchors.fill: parent
                visible: slice.sweep > 0

                ShapePath {
                    fillColor: Theme.chart[slice.index % Theme.chart.length]
                    strokeColor: Theme.card
                    strokeWidth: 2
                    joinStyle: ShapePath.RoundJoin
                    startX: pie.width / 2
                    startY: pie.height / 2

                    PathAngleArc {
                        centerX: pie.width / 2
                        centerY: pie.height / 2
                        radiusX: pie.width / 2 - 3
                        radiusY: pie.height / 2 - 3
                        startAngle: chart.startOf(slice.index) - 90
                        sweepAngle: Math.min(slice.sweep, 359.99)
                        moveToStart: false
                    }
                    PathLine { x: pie.width / 2; y: pie.height / 2 }
                }
            }
        }
    }

    Column {
        visible: chart.legend
        anchors.left: pie.right
        anchors.leftMargin: Theme.margin
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Repeater {
            model: chart.labels

            Row {
                id: entry
                required property string modelData
                required property int index
                spacing: 8

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    radius: 4
                    color: Theme.chart[entry.index % Theme.chart.length]
                }

                Label {
                    text: entry.modelData + "  " + (chart.total > 0 ? Math.round(Math.max(0, Number(chart.values[entry.index] ?? 0)) / chart.total * 100) : 0) + "%"
                    font.pixelSize: Theme.small
                    wrapMode: Text.NoWrap
                }
            }
        }
    }
}
