import QtQuick

// The level panel: the place's title and words, the tier and step badges, and the integral bar moving
// into the new level (or the king tier's points).
Dialog {
    id: root

    title: root.ui?.txTitle?.text ?? ""

    Row {
        spacing: Theme.gap
        Picture { ui: root.ui?.iconBigLv ?? null; width: 96; height: 96 }
        Picture { ui: root.ui?.iconSmallLv ?? null; width: 64; height: 64; anchors.verticalCenter: parent.verticalCenter }
        Label {
            text: root.ui?.objLvChange?.active ? (root.ui?.txLv_default?.text ?? "") : (root.ui?.txLv_normal?.text ?? "")
            font.pixelSize: Theme.title
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Label { ui: root.ui?.txWord ?? null; width: root.cardWidth - 2 * Theme.margin }

    ProgressBar {
        width: root.cardWidth - 2 * Theme.margin
        visible: root.ui?.sd?.active ?? false
        value: (root.ui?.sd?.value ?? 0) / Math.max(1, root.ui?.sd?.max ?? 1)
        text: (root.ui?.txCurStatePoint?.text ?? "") + " / " + (root.ui?.txCurStateMaxPoint?.text ?? "")
    }
    Label { ui: root.ui?.txWangzhePoint ?? null; font.bold: true }

    Button { ui: root.ui?.objBtnOk ?? null; tone: "jade" }
}
