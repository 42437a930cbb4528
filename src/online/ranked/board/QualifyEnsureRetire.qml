import QtQuick

// The rival board's last word: every rival has retired, and the places are settled.
Dialog {
    id: root

    Label { ui: root.ui?.txEnsureRetire ?? null; width: root.cardWidth - 2 * Theme.margin }
    Button { ui: root.ui?.btnEnsureRetire ?? null; tone: "jade" }
}
