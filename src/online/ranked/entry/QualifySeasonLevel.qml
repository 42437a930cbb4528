import QtQuick

// The first page of a season change: the level at the season's end, then the level kept into the new one.
Dialog {
    id: root

    title: root.ui?.tx_Lv_title?.text ?? ""

    Picture { ui: root.ui?.logoSeason_lv ?? null; width: 120; height: 120 }
    Label { ui: root.ui?.tx_Lv_preWord ?? null; width: root.cardWidth - 2 * Theme.margin }
    Row {
        spacing: Theme.gap
        Picture { ui: root.ui?.iconBigLv ?? null; width: 96; height: 96 }
        Picture { ui: root.ui?.iconSmallLv ?? null; width: 56; height: 56; anchors.verticalCenter: parent.verticalCenter }
        Label { ui: root.ui?.txLv ?? null; font.pixelSize: Theme.title; anchors.verticalCenter: parent.verticalCenter }
    }
    Button { ui: root.ui?.btn_Lv_inherit ?? null; tone: "gold" }
    Button { ui: root.ui?.btn_Lv_ok ?? null; tone: "jade" }
}
