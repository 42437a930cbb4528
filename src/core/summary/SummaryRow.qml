import QtQuick

// A row of the year-start summary: a picture, a name, the line itself and a small note, taken from the
// row's fields as its kind names them.
Rectangle {
    id: row

    required property var modelData
    property string kind
    readonly property var name: row.kind === "income" ? row.modelData?.tx_Name
                              : row.kind === "fere" ? null : row.modelData?.txName
    readonly property var line: row.kind === "child" ? row.modelData?.txContent
                              : row.kind === "heirloom" ? row.modelData?.txDiscribe : row.modelData?.txProperty
    readonly property var note: row.kind === "income" ? row.modelData?.income_tip
                              : row.kind === "heirloom" ? row.modelData?.txStars : null

    height: Math.max(56, lines.implicitHeight + 12)
    radius: Theme.radius
    color: Theme.paper

    Picture {
        ui: row.modelData?.icon ?? null
        x: 6
        y: 6
        width: 44
        height: 44
        visible: sprite !== ""
    }

    Column {
        id: lines
        x: 58
        y: 6
        width: row.width - 64

        Label { ui: row.name ?? null; visible: row.name ? true : false; font.bold: true }
        Label { ui: row.line ?? null; width: parent.width }
        Label { ui: row.note ?? null; visible: row.note ? true : false; color: Theme.fadedInk; font.pixelSize: Theme.small }
    }
}
