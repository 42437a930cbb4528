pragma ComponentBehavior: Bound
import QtQuick

// A row of star places from a StarRow node: the places that show, lit or not.
Row {
    id: row

    property var ui: null
    property int size: 22

    spacing: 2
    visible: row.ui?.active ?? true

    Repeater {
        model: ["star0", "star1", "star2", "star3", "star4"]

        Picture {
            required property string modelData
            ui: row.ui ? row.ui[modelData] : null
            width: row.size
            height: row.size
        }
    }
}
