pragma ComponentBehavior: Bound
import QtQuick

// One plot: an empty plot to build on, an industry under construction, or an open one with its value,
// level and the buttons to upgrade, downgrade or subsidise it.
Rectangle {
    id: root

    property var ui: null
    readonly property var built: root.ui?.hasChoose_Obj ?? null
    readonly property var open: root.built?.open_Obj ?? null

    radius: Theme.radius
    color: Theme.paper
    border.color: Theme.edge
    border.width: Theme.rule

    Picture {
        ui: root.ui?.bg_Image ?? null
        anchors.fill: parent
        anchors.margins: 4
        opacity: 0.5
    }

    Tappable {
        ui: root.ui?.notChoose_Obj?.btnChoose ?? null
        visible: root.ui?.notChoose_Obj?.active ?? false
        anchors.fill: parent

        Label {
            anchors.centerIn: parent
            text: root.ui?.notChoose_Obj?.btnChoose?.text ?? ""
            color: Theme.vermilion
            font.bold: true
        }
    }

    Column {
        visible: root.built?.active ?? false
        anchors.fill: parent
        anchors.margins: 8
        spacing: 4

        Tappable {
            ui: root.built?.btnDetail ?? null
            width: parent.width
            height: 76

            Picture {
                ui: root.built?.industry_Icon ?? null
                width: 100
                height: 76
            }
            Column {
                x: 106
                width: parent.width - 106
                Label { ui: root.built?.industry_Name ?? null; font.bold: true; shrink: true; width: parent.width }
                Label { ui: root.built?.txType ?? null; color: Theme.jade; width: parent.width }
                Label { ui: root.built?.txZhanggui ?? null; color: Theme.fadedInk; font.pixelSize: Theme.small; width: parent.width }
            }
            Picture {
                ui: root.built?.imgChildIcon ?? null
                x: parent.width - 30
                width: 28
                height: 28
            }
        }

        Label {
            ui: root.built?.buil_Obj?.buildTime_Text ?? null
            visible: root.built?.buil_Obj?.active ?? false
            color: Theme.fadedInk
        }

        Column {
            visible: root.open?.active ?? false
            width: parent.width
            spacing: 4
            Label { ui: root.open?.value_Text ?? null; shrink: true; width: parent.width }
            Label { ui: root.open?.level_Text ?? null; color: Theme.fadedInk }
            Row {
                spacing: 4
                Button {
                    ui: root.open?.up_Obj ?? null
                    text: root.open?.up_Obj?.up_Obj_text?.text ?? ""
                    tone: (root.open?.up_Obj?.affordable ?? true) ? "vermilion" : "paper"
                    width: 80
                    height: Theme.target
                }
                Button { ui: root.open?.btnDown ?? null; tone: "paper"; width: 70; height: Theme.target }
                Button { ui: root.open?.btnSup ?? null; tone: "jade"; width: 70; height: Theme.target }
            }
        }
    }

    Item {
        id: coins
        visible: root.ui?.money_Ani?.active ?? false
        anchors.fill: parent
        Repeater {
            model: 5
            Picture {
                required property int index
                sprite: "ui/coin"
                width: 22
                height: 22
                x: 20 + index * 28
                y: (root.ui?.money_Ani?.animator?.progress ?? 0) * (coins.height - 30) * (0.6 + 0.1 * index)
            }
        }
    }
}
