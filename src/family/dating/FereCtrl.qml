pragma ComponentBehavior: Bound
import QtQuick

// The spouse tab: the set of heaven, earth and man with its flowers, the count of spouses, and one slot
// per spouse the house allows; a slot opens the spouse's detail, which the life screen draws.
Column {
    id: root

    required property var ui

    visible: root.ui?.active ?? false
    spacing: Theme.gap

    Row {
        spacing: Theme.gap
        Repeater {
            model: ["imgHeaven", "imgEarth", "imgMan"]
            Rectangle {
                required property string modelData
                readonly property var node: root.ui?.[modelData] ?? null
                visible: node?.active ?? false
                width: 44
                height: 44
                radius: 22
                color: (node?.grey ?? true) ? Theme.track : Theme.jade
                Label {
                    anchors.centerIn: parent
                    text: ({ imgHeaven: root.ui?.tx_code_heaven?.text, imgEarth: root.ui?.tx_code_earth?.text,
                             imgMan: root.ui?.tx_code_man?.text })[parent.modelData] ?? ""
                    color: Theme.card
                    font.bold: true
                }
            }
        }
        FereFlowers { ui: root.ui; anchors.verticalCenter: parent.verticalCenter }
    }
    RichLabel { ui: root.ui?.txHarmony ?? null; width: parent.width }
    Label { ui: root.ui?.txFereCount ?? null; color: Theme.fadedInk }
    Label { ui: root.ui?.txNoFerePlace ?? null; width: parent.width; color: Theme.fadedInk }

    Grid {
        id: slots
        columns: 3
        spacing: Theme.gap
        width: parent.width

        Repeater {
            model: root.ui?.objFereList?.tfContent?.rows ?? []

            Tappable {
                id: slot

                required property var modelData

                ui: slot.modelData?.btn ?? null
                width: (slots.width - 2 * slots.spacing) / 3
                height: 190

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: Theme.paper
                    border.color: Theme.edge
                    border.width: Theme.rule
                }
                Portrait {
                    ui: slot.modelData?.icon ?? null
                    visible: (slot.modelData?.icon?.sprite ?? "") !== ""
                    width: 104
                    height: 104
                    y: 8
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                Label {
                    visible: (slot.modelData?.icon?.sprite ?? "") === ""
                    anchors.centerIn: parent
                    text: root.ui?.tx_ui_fereSeatEmpty?.text ?? ""
                    color: Theme.fadedInk
                }
                Label {
                    ui: slot.modelData?.txName ?? null
                    y: 116
                    width: parent.width - 8
                    x: 4
                    horizontalAlignment: Text.AlignHCenter
                    font.bold: true
                    shrink: true
                }
                Label {
                    ui: slot.modelData?.txProperty ?? null
                    y: 148
                    width: parent.width - 8
                    x: 4
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.jade
                    shrink: true
                }
                Rectangle {
                    visible: slot.modelData?.objRedPoint?.active ?? false
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 6
                    width: Theme.dotSize
                    height: Theme.dotSize
                    radius: Theme.dotSize / 2
                    color: Theme.dot
                }
            }
        }
    }
}
