import QtQuick

// One row of goods, for the market and the warehouse: icon, name, a detail line and the price mark.
Tappable {
    id: row

    // The row node: a market row or a warehouse stack.
    property var item: null
    property string detail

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
        y: 6
        width: 62
        height: 62
    }

    Label {
        ui: row.item?.txName ?? row.item?.item_name ?? null
        x: 76
        y: 8
        width: row.width - 76 - 44
        font.bold: true
        shrink: true
    }

    Label {
        x: 76
        y: 38
        width: row.width - 76 - 44
        text: row.detail
        color: Theme.fadedInk
        shrink: true
    }

    Picture {
        ui: row.item?.tipImg ?? null
        x: row.width - 38
        y: 8
        width: 30
        height: 30
    }

    Picture {
        ui: row.item?.imgHigh2 ?? row.item?.objImgHoard ?? null
        x: row.width - 38
        y: 40
        width: 26
        height: 26
    }
}
