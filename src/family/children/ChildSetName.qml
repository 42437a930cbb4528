pragma ComponentBehavior: Bound
import QtQuick

// A baby born, or twins: the mother's or father's portrait and name, and for each child its sex, a name
// field with a dice that draws a name, and how it is raised; the confirm button names them.
Dialog {
    id: root

    title: root.ui?.txTitle?.text ?? ""

    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Portrait { ui: root.ui?.icon ?? null; width: 96; height: 96 }
        Label { ui: root.ui?.txFereName ?? null; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
    }

    Repeater {
        model: root.ui?.tfContent?.rows ?? []

        Rectangle {
            id: baby

            required property var modelData

            width: parent.width
            height: babyBody.implicitHeight + 2 * Theme.gap
            readonly property bool girl: baby.modelData?.bg?.girl ?? false

            radius: Theme.radius
            color: baby.girl ? Theme.card : Theme.paper
            border.color: baby.girl ? Theme.vermilion : Theme.edge
            border.width: Theme.rule

            Column {
                id: babyBody
                x: Theme.gap
                y: Theme.gap
                width: parent.width - 2 * Theme.gap
                spacing: Theme.gap

                Row {
                    spacing: Theme.gap
                    Picture { ui: baby.modelData?.imgSex ?? null; width: 32; height: 32; anchors.verticalCenter: parent.verticalCenter }
                    Label { ui: baby.modelData?.txSex ?? null; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
                    TextField { ui: baby.modelData?.iFd ?? null; width: babyBody.width - 240 }
                    Button { ui: baby.modelData?.btnRoll ?? null; text: root.ui?.tx_ui_childNameRoll?.text ?? ""; tone: "gold"; width: 110 }
                }
                GrowUpChoice { ui: baby.modelData?.growUpToggles ?? null; width: parent.width }
            }
        }
    }

    Button { ui: root.ui?.btnAffirm ?? null; text: root.ui?.tx_ui_childNameAffirm?.text ?? ""; tone: "jade"; anchors.horizontalCenter: parent.horizontalCenter }
}
