import QtQuick

// The ranked panel of the menu: the season's logo, the tier and step, the progress inside the level (or
// the king tier's points), the king medal, and the start of a ranked life.
Dialog {
    id: root

    Row {
        spacing: Theme.gap
        Picture { ui: root.ui?.iconBeginSeason ?? null; width: 96; height: 96 }
        Picture { ui: root.ui?.iconBeginSeason_decor ?? null; width: 200; height: 66; anchors.verticalCenter: parent.verticalCenter }
    }
    Row {
        spacing: Theme.gap
        Picture { ui: root.ui?.iconBigLv ?? null; width: 112; height: 112 }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gap / 2
            Picture { ui: root.ui?.iconSmallLv ?? null; width: 56; height: 56 }
            Label { ui: root.ui?.txLv ?? null; font.pixelSize: Theme.title }
        }
        Picture { ui: root.ui?.bgImgWangzheMedal ?? null; width: 80; height: 80; anchors.verticalCenter: parent.verticalCenter }
    }
    ProgressBar {
        width: root.cardWidth - 2 * Theme.margin
        visible: root.ui?.sd?.active ?? false
        value: (root.ui?.sd?.value ?? 0) / Math.max(1, root.ui?.sd?.max ?? 1)
        text: (root.ui?.txCurStatePoint?.text ?? "") + " / " + (root.ui?.txCurStateMaxPoint?.text ?? "")
    }
    Label { ui: root.ui?.txWangzhePoint ?? null; font.bold: true }
    Button { ui: root.ui?.btnStart ?? null; width: root.cardWidth - 2 * Theme.margin }
}
