import QtQuick

// One row of goods, for the market and the warehouse: icon, name, a detail line and the price mark.
Tappable {
    id: row

    // The row node: a market row or a warehouse stack.
    property var item: null
    property string detail
    // The marks on the right take room from the texts only when one shows.
    readonly property var tip: row.item?.tipImg ?? null
    readonly property var high: row.item?.imgHigh2 ?? row.item?.objImgHoard ?? null
    readonly property int marks: (row.tip?.active ?? false) || (row.high?.active ?? false) ? 40 : 6

    ui: row.item?.btn ?? null
    visible: row.item?.active ?? true
    implicitHeight: 74

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: row.pressed ? Theme.track : Theme.paper
    }

    Picture {
        ui: row.item?.icon ?? row.item?.itemNameImage_UI ?? null
        x: 6
        y: 9
        width: 56
        height: 56
    }

    Label {
        ui: row.item?.txName ?? row.item?.item_name ?? null
        x: 68
        y: 8
        width: row.width - 68 - row.marks
        font.bold: true
        shrink: true
    }

    Label {
        x: 68
        y: 38
        width: row.width - 68 - row.marks
        text: row.detail
        color: Theme.fadedInk
        shrink: true
    }

    Picture {
        ui: row.tip
        x: row.width - 38
        y: 8
        width: 30
        height: 30
    }

    Picture {
        ui: row.high
        x: row.width - 38
        y: 40
        width: 26
        height: 26
    }
}
