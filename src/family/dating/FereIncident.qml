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
            Portrait {
                id: face
                ui: spouse.modelData?.icon ?? null
                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                width: 76
                height: 76
            }
            // The name, kind and price take what the portrait and the button leave.
            Column {
                anchors.left: face.right
                anchors.leftMargin: Theme.gap
                anchors.right: action.left
                anchors.rightMargin: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                Label { ui: spouse.modelData?.txName ?? null; font.bold: true; shrink: true; width: parent.width }
                Label { ui: spouse.modelData?.txProperty ?? null; color: Theme.jade; shrink: true; width: parent.width }
                Label {
                    ui: spouse.modelData?.txCost ?? null
                    visible: !(spouse.modelData?.hasPacify?.active ?? false)
                    color: Theme.fadedInk
                    font.pixelSize: Theme.small
                    shrink: true
                    width: parent.width
                }
            }
            Item {
                id: action
                anchors.right: parent.right
                anchors.rightMargin: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(pacified.visible ? pacified.implicitWidth : 0, pacify.visible ? pacify.implicitWidth : 0)
                height: pacify.implicitHeight
                Label {
                    id: pacified
                    visible: spouse.modelData?.hasPacify?.active ?? false
                    text: root.ui?.tx_ui_fereIncidentPacified?.text ?? ""
                    color: Theme.jade
                    font.bold: true
                    anchors.centerIn: parent
                }
                Button {
                    id: pacify
                    ui: spouse.modelData?.btnPacify ?? null
                    visible: !(spouse.modelData?.hasPacify?.active ?? false)
                    text: root.ui?.tx_ui_fereIncidentPacify?.text ?? ""
                    tone: "jade"
                    anchors.fill: parent
                }
            }
        }
    }
    Button { ui: root.ui?.btnIgnore ?? null; text: root.ui?.tx_ui_fereIncidentIgnore?.text ?? ""; tone: "paper"; anchors.horizontalCenter: parent.horizontalCenter }
}
