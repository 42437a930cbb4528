import QtQuick

// One branch: its market, deposits and speed, and the button to open or sell it.
Dialog {
    id: root
    title: root.ui?.txName?.text ?? ""
    Picture { ui: root.ui?.icon ?? null; width: 120; height: 120; anchors.horizontalCenter: parent.horizontalCenter }
    Label { ui: root.ui?.txBuildCost ?? null }
    Label { ui: root.ui?.txMarketAmount ?? null }
    Label { ui: root.ui?.txSuck ?? null; font.bold: true }
    Label { ui: root.ui?.txSuckSpeed ?? null; color: Theme.jade }
    Button { ui: root.ui?.btnBuild ?? null; anchors.horizontalCenter: parent.horizontalCenter }
    Button { ui: root.ui?.btnSeal ?? null; tone: "paper"; anchors.horizontalCenter: parent.horizontalCenter }
}
