pragma ComponentBehavior: Bound
import QtQuick

// Jealousy at home: each sulking spouse with the price of pacifying, and the button that leaves them be.
Dialog {
    id: root

    title: root.ui?.tx_ui_fereIncidentTitle?.text ?? ""

    Label { ui: root.ui?.txAside ?? null; width: parent.width; lineHeight: 1.2 }
    Label { ui: root.ui?.txTip2 ?? null; width: parent.width; color: Theme.fadedInk }
    Repeater {
        model: root.ui?.tfContent?.rows ?? []

        Rectangle {
            id: spouse
            required property var modelData
            width: parent.width
            height: 96
            radius: Theme.radius
            color: Theme.paper
            border.color: Theme.edge
            border.width: Theme.rule
            Row {
                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.gap
                Portrait { ui: spouse.modelData?.icon ?? null; width: 76; height: 76 }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 170
                    Label { ui: spouse.modelData?.txName ?? null; font.bold: true; shrink: true; width: parent.width }
                    Label { ui: spouse.modelData?.txProperty ?? null; color: Theme.jade; shrink: true; width: parent.width }
                }
                Label {
                    visible: spouse.modelData?.hasPacify?.active ?? false
                    text: root.ui?.tx_ui_fereIncidentPacified?.text ?? ""
                    color: Theme.jade
                    font.bold: true
                    anchors.verticalCenter: parent.verticalCenter
                }
                CostButton {
                    ui: spouse.modelData?.btnPacify ?? null
                    visible: !(spouse.modelData?.hasPacify?.active ?? false)
                    text: root.ui?.tx_ui_fereIncidentPacify?.text ?? ""
                    price: spouse.modelData?.txCost?.text ?? ""
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
    Button { ui: root.ui?.btnIgnore ?? null; text: root.ui?.tx_ui_fereIncidentIgnore?.text ?? ""; tone: "paper"; anchors.horizontalCenter: parent.horizontalCenter }
}
