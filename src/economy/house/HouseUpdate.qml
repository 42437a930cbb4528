pragma ComponentBehavior: Bound
import QtQuick

// The houses that can be bought from this one.
Dialog {
    id: root

    RowList {
        ui: root.ui?.tfContent ?? null
        width: parent.width
        height: Math.min(contentHeight, 520)

        delegate: Rectangle {
            id: item
            required property var modelData
            width: ListView.view.width
            height: 130
            radius: Theme.radius
            color: Theme.paper
            border.color: Theme.edge

            Picture { ui: item.modelData.icon; x: 6; y: 6; width: 150; height: 112 }
            Column {
                x: 164
                y: 6
                width: item.width - 170
                spacing: 2
                Label { ui: item.modelData.txName; font.bold: true; shrink: true; width: parent.width }
                Label { ui: item.modelData.txMsg; font.pixelSize: Theme.small; color: Theme.fadedInk; width: parent.width }
                CostButton {
                    ui: item.modelData.btnUpgrade
                    price: item.modelData.txPrice?.text ?? ""
                    height: Theme.target
                }
            }
        }
    }
}
