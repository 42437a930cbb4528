pragma Singleton
import QtQuick

// What every component shares at run time: the window's bridge, the stage and its scale.
QtObject {
    // The window's bridge (game_window.h); null until the root view has started.
    property var bridge: null
    // The design-sized item that holds the scene and the top layer.
    property Item stage: null
    // The item that draws the current scene. A page's dialogs lie over it, among the scene's own panels,
    // so that they stack with those as the rules do.
    property Item scene: null
    // Window pixels per design pixel.
    property real scale: 1
    // Device pixels per window pixel, read once for every picture: an item that asks the screen itself
    // links to the screen's signals, and each such link makes the next one dearer.
    property real pixelRatio: 1
    // The stage is shorter than a phone's (a 3:4 window shows 720): screens that must show their first
    // screen whole draw tighter.
    readonly property bool shortStage: (stage?.height ?? Theme.phoneHeight) < Theme.phoneHeight - 20

    // The address of a picture of the art folder, drawn in a mode: "", "grey", "silhouette" or "round".
    function art(key: string, mode: string): string {
        if (!key)
            return "";
        return "image://art/" + key + (mode ? "?" + mode : "");
    }

    // Sets a line of a wrapped label as a book would (book_lines.h), as the label lays it. The label
    // keeps the widths found (`bookWidths`) for the text, width and face they were found for (`bookKey`).
    function bookLine(label: var, line: var, styled: bool) {
        const width = label.width - label.leftPadding - label.rightPadding;
        if (line.number === 0) {
            const key = [label.text, width, label.font.family, label.font.pixelSize, label.font.bold].join("\u0001");
            if (key !== label.bookKey) {
                label.bookKey = key;
                label.bookWidths = bridge?.bookLines(label.text, label.font, width, styled) ?? [];
            }
        }
        // Only the layout in the label's own width: not the one that measures the text unwrapped.
        if (Math.abs(line.width - width) >= 0.5)
            return;
        const given = label.bookWidths[line.number] ?? 0;
        if (given > 0) {
            line.width = given;
            // The text lays a line within its own width: a narrower one is moved to where the label's
            // alignment would put it in the full width.
            const spare = width - given;
            if (label.effectiveHorizontalAlignment === Text.AlignHCenter)
                line.x += spare / 2;
            else if (label.effectiveHorizontalAlignment === Text.AlignRight)
                line.x += spare;
        }
        // Kept in place, not assigned: nothing binds to it, and a change signal per line would cost.
        if (line.number === 0)
            label.bookDrawn = [];
        label.bookDrawn.push(line.implicitWidth);
    }
}
