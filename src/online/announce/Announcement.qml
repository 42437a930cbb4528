import QtQuick

// The announcement panel: the last notice, or the update notice with its button.
Dialog {
    id: root

    title: root.ui?.txNoticeTitle?.text ?? ""

    Label { ui: root.ui?.txNoteceDate ?? null; color: Theme.fadedInk; font.pixelSize: Theme.small }
    Label { ui: root.ui?.txNoticeContent ?? null; width: root.cardWidth - 2 * Theme.margin }
    Button { ui: root.ui?.update_Btn ?? null; tone: "jade" }
}
