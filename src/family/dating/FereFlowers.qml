pragma ComponentBehavior: Bound
import QtQuick

// The three flowers of a set's progress: a flower node is lit unless it is grey.
Row {
    id: flowers

    property var ui: null

    spacing: 6

    Repeater {
        model: ["flower0", "flower1", "flower2"]

        Rectangle {
            id: flower
            required property string modelData
            readonly property bool lit: !(flowers.ui?.[flower.modelData]?.grey ?? true)
            width: 22
            height: 22
            radius: 11
            color: flower.lit ? Theme.vermilion : Theme.track
            border.color: Theme.gold
            border.width: Theme.rule
        }
    }
}
