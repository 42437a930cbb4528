import QtQuick

// The retirement offer: five more years, or retire now.
Dialog {
    id: root

    Label {
        ui: root.ui.txTitle
        width: parent.width
        lineHeight: 1.3
    }

    Column {
        width: parent.width
        spacing: Theme.gap
        Button { ui: root.ui.fere_btn; tone: "jade"; width: parent.width }
        VideoButton { ui: root.ui.ad_btn; width: parent.width }
        Button { ui: root.ui.diamond_btn; tone: "gold"; width: parent.width }
        Button { ui: root.ui.btnRetireNow; tone: "paper"; width: parent.width }
    }
}
