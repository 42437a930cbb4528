import QtQuick

// The rival board's introduction, shown the first time the board is closed.
Dialog {
    id: root

    Label { ui: root.ui?.txIntrodution ?? null; width: root.cardWidth - 2 * Theme.margin }
    Button { ui: root.ui?.btnCloseIntrodution ?? null; tone: "jade" }
}
