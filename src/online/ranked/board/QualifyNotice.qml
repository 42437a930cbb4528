import QtQuick

// A short popup of the rival board: its introduction, or the confirmation that every rival has retired.
Dialog {
    id: root

    Label { ui: root.ui?.txIntrodution ?? root.ui?.txEnsureRetire ?? null; width: root.cardWidth - 2 * Theme.margin }
    Button { ui: root.ui?.btnCloseIntrodution ?? root.ui?.btnEnsureRetire ?? null; tone: "jade" }
}
