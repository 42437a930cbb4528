pragma ComponentBehavior: Bound
import QtQuick

// The family panel of the life screen: a bar of four tabs with their red dots over the spouses, the
// house, the children and the heirlooms; each tab shows its own content node.
Card {
    id: root

    required property var ui
    // The house tab's page is the economy's house panel, which the life screen draws under this card;
    // the heirloom tab shows the button of the life's heirloom panel, which the life screen hands in.
    property var heirloomButton: null
    readonly property var tabs: root.ui?.tabCtrl_Normal_redPoint ?? null

    title: root.ui?.tx_ui_house?.text ?? ""
    visible: root.ui?.active ?? false

    Row {
        id: bar
        width: parent.width
        spacing: 6

        Repeater {
            model: [{ name: "tabFere", caption: root.ui?.tx_ui_familyFere?.text ?? "" }, { name: "tabHouse", caption: root.ui?.tx_ui_familyHouse?.text ?? "" },
                    { name: "tabChild", caption: root.ui?.tx_ui_familyChild?.text ?? "" }, { name: "tabHeirloom", caption: root.ui?.tx_ui_heirloom?.text ?? "" }]

            Tappable {
                id: tab

                required property var modelData
                readonly property var node: root.tabs?.[tab.modelData.name] ?? null
                readonly property bool chosen: tab.node?.selected ?? false

                ui: tab.node
                width: (bar.width - 3 * bar.spacing) / 4
                height: Theme.target + 8

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: tab.chosen ? Theme.gold : Theme.lacquerLight
                }
                Label {
                    anchors.centerIn: parent
                    text: tab.modelData.caption
                    color: tab.chosen ? Theme.ink : Theme.paper
                    font.pixelSize: Theme.title
                }
                Rectangle {
                    visible: tab.node?.objRedPoint?.active ?? false
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 4
                    width: Theme.dotSize
                    height: Theme.dotSize
                    radius: Theme.dotSize / 2
                    color: Theme.dot
                    border.color: Theme.card
                    border.width: Theme.rule
                }
            }
        }
    }

    FereCtrl { ui: root.ui?.FereCtrl ?? null; width: parent.width }
    ChildShow { ui: root.ui?.ChildShow ?? null; width: parent.width }
    Column {
        visible: root.tabs?.tabHeirloom?.selected ?? false
        width: parent.width
        spacing: Theme.gap
        Label { width: parent.width; text: root.ui?.tx_ui_familyHeirloomTip?.text ?? ""; color: Theme.fadedInk }
        Button {
            ui: root.heirloomButton
            text: root.ui?.tx_ui_familyHeirloomShow?.text ?? ""
            tone: "gold"
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    // The panel's close, over the card's corner as a dialog's is.
    CloseButton {
        parent: root
        ui: root.ui?.btnClose ?? null
        x: root.width - width + 6
        y: -14
    }
}
