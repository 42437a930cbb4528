pragma ComponentBehavior: Bound
import QtQuick

// The banquet: its level and the reputation it reaches, and three guests of a lower, the same and a
// higher standing; a guest opens the lobby.
Dialog {
    id: root

    title: root.ui?.tx_ui_banquet?.text ?? ""

    Row {
        spacing: Theme.gap * 2
        anchors.horizontalCenter: parent.horizontalCenter
        Row {
            spacing: 6
            Label { text: root.ui?.tx_ui_banquetLevel?.text ?? ""; color: Theme.fadedInk }
            Label { ui: root.ui?.text_level ?? null; font.bold: true }
        }
        Row {
            spacing: 6
            Label { text: root.ui?.tx_ui_banquetMaxReputation?.text ?? ""; color: Theme.fadedInk }
            Label { ui: root.ui?.text_MaxReputation ?? null; font.bold: true }
        }
    }
    Row {
        id: seats
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter

        Repeater {
            model: [{ name: "BanquetBtn0", caption: root.ui?.tx_ui_banquetLow?.text ?? "" },
                    { name: "BanquetBtn1", caption: root.ui?.tx_ui_banquetSame?.text ?? "" },
                    { name: "BanquetBtn2", caption: root.ui?.tx_ui_banquetHigh?.text ?? "" }]

            Tappable {
                id: seat

                required property var modelData
                readonly property var node: root.ui?.[seat.modelData.name] ?? null
                readonly property bool empty: (seat.node?.img_Head?.sprite ?? "") === ""

                ui: seat.node
                visible: true
                available: !seat.empty && (seat.node?.interactable ?? true)
                width: 140
                height: 200

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: seat.empty ? Theme.track : Theme.paper
                    border.color: Theme.gold
                    border.width: Theme.rule
                }
                Label { text: seat.modelData.caption; x: 8; y: 6; color: Theme.fadedInk; font.pixelSize: Theme.small }
                Portrait {
                    ui: seat.node?.img_Head ?? null
                    visible: !seat.empty
                    width: 100
                    height: 100
                    y: 32
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                Label {
                    ui: seat.node?.text_Name ?? null
                    visible: !seat.empty
                    y: 144
                    x: 4
                    width: parent.width - 8
                    horizontalAlignment: Text.AlignHCenter
                    font.bold: true
                    shrink: true
                }
                Label {
                    visible: seat.empty
                    anchors.centerIn: parent
                    text: root.ui?.tx_ui_banquetSeatEmpty?.text ?? ""
                    color: Theme.fadedInk
                }
            }
        }
    }

    Panel { parent: root; ui: root.ui?.BanquetSelectTap ?? null; view: "BanquetSelectTap" }
}
