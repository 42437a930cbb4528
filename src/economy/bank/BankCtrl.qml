pragma ComponentBehavior: Bound
import QtQml
import QtQuick

// The bank page: the head bank with its figures and risk badge, then its branches; before founding, the
// found button.
Card {
    id: root

    required property var ui
    readonly property var main: root.ui?.BankArea_Main ?? null
    readonly property var built: root.main?.objBuildContent ?? null

    title: root.ui?.title ?? ""
    visible: root.ui?.active ?? true

    Picture { sprite: "scenes/bank"; width: parent.width; height: width * 400 / 540; crop: true }
    Label { ui: root.main?.txName ?? null; font.pixelSize: Theme.title; font.bold: true }
    Button { ui: root.main?.btnBuild ?? null; anchors.horizontalCenter: parent.horizontalCenter }

    Column {
        visible: root.built?.active ?? false
        width: parent.width
        spacing: 4
        Row { spacing: 4; Label { ui: root.built?.txBuildCostCaption ?? null; color: Theme.fadedInk } Label { ui: root.built?.txBuildCost ?? null } }
        Row { spacing: 4; Label { ui: root.built?.txManageCaption ?? null; color: Theme.fadedInk } Label { ui: root.built?.txManage ?? null } }
        Row { spacing: 4; Label { ui: root.built?.txSuckCaption ?? null; color: Theme.fadedInk } Label { ui: root.built?.txSuck ?? null; font.bold: true } }
        Row {
            spacing: Theme.gap
            Label { ui: root.built?.txDangerCaption ?? null; anchors.verticalCenter: parent.verticalCenter }
            Rectangle {
                width: 96
                height: Theme.target
                radius: height / 2
                color: root.built?.bgDanger?.color ?? Theme.jade
                Label { ui: root.built?.bgDanger?.txDanger ?? null; anchors.centerIn: parent; color: Theme.card; font.bold: true }
            }
            Label { ui: root.built?.txHostCaption ?? null; color: Theme.fadedInk; anchors.verticalCenter: parent.verticalCenter }
            Picture { ui: root.built?.iconHost ?? null; width: 40; height: 40 }
            Label { ui: root.built?.txHostName ?? null; anchors.verticalCenter: parent.verticalCenter }
            Label { ui: root.built?.objCharge?.txCharge ?? null; visible: root.built?.objCharge?.active ?? false; color: Theme.fadedInk; anchors.verticalCenter: parent.verticalCenter }
        }
        Button { ui: root.built?.btnDetail ?? null; tone: "paper" }
    }

    Grid {
        visible: root.main?.objItem?.active ?? false
        columns: 4
        spacing: 6
        width: parent.width
        Repeater {
            // The branches are the head bank's only children under its branch area.
            model: root.main?.objItem?.rows ?? []
            Tappable {
                id: branch
                required property var modelData
                ui: branch.modelData.btn
                width: (parent.width - 18) / 4
                height: width + 30
                Picture { ui: branch.modelData.btn?.bg ?? null; width: parent.width; height: parent.width }
                Label { ui: branch.modelData.btn?.txName ?? null; anchors.bottom: parent.bottom; width: parent.width; shrink: true; horizontalAlignment: Text.AlignHCenter }
            }
        }
    }

    // The dialogs lie over the whole scene, not in this page: made by an Instantiator, since a Repeater
    // keeps its items beside itself in stacking order.
    Instantiator {
        model: ["BankBuildMainBank", "BankAreaDetail", "BankAreaDetail_Main", "BankChangeHost", "BankSealEnsure"]
        Panel {
            required property string modelData
            parent: Kit.scene ?? Kit.stage
            ui: root.ui?.[modelData] ?? null
            view: modelData
        }
    }
}
