import QtQuick

// Confirming one exchange of diamonds for talent points.
Dialog {
    id: root
    Label { ui: root.ui?.txAsk ?? null; width: parent.width }
    Row {
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        Picture { sprite: "ui/diamond"; width: 36; height: 36 }
        Label { ui: root.ui?.txCost ?? null; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
        Label { text: "→"; anchors.verticalCenter: parent.verticalCenter }
        Picture { sprite: "ui/talent"; width: 36; height: 36 }
        Label { ui: root.ui?.txGet ?? null; font.bold: true; color: Theme.jade; anchors.verticalCenter: parent.verticalCenter }
    }
    Button { ui: root.ui?.btnExchange ?? null; anchors.horizontalCenter: parent.horizontalCenter }
}
