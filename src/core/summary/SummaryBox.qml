pragma ComponentBehavior: Bound
import QtQuick

// One box of the year-start summary: its title and its rows, shown only in a year that has some.
// `kind` names the row's fields: "income", "fere", "child" or "heirloom".
Column {
    id: section

    property var box: null
    property string kind

    spacing: 6
    visible: section.box?.active ?? false

    Label {
        ui: section.box?.txTitle ?? null
        font.bold: true
        color: Theme.vermilion
    }

    Repeater {
        model: section.box?.Content?.listItem?.rows ?? []
        delegate: SummaryRow {
            kind: section.kind
            width: section.width
        }
    }
}
