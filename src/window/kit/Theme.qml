pragma Singleton
import QtQuick

// Every colour and size of the screens. Sizes are design pixels of the 540-wide stage.
QtObject {
    readonly property color paper: "#f3e8cf"
    readonly property color card: "#fdf7e7"
    readonly property color edge: "#d3bd8f"
    readonly property color ink: "#33261d"
    readonly property color fadedInk: "#76634d"
    readonly property color vermilion: "#b8382b"
    readonly property color jade: "#3d7f68"
    readonly property color gold: "#e0b252"
    // Figures read as a Chinese ledger reads them: a gain in red, a loss in green.
    readonly property color gain: vermilion
    readonly property color loss: jade
    readonly property color lacquer: "#3b2420"
    readonly property color lacquerLight: "#54362e"
    readonly property color dim: "#b0201410"
    readonly property color pressed: "#1a33261d"
    readonly property color disabled: "#b9ad98"
    readonly property color disabledInk: "#8a7d69"
    readonly property color dot: "#d9402f"
    readonly property color track: "#e4d5b3"
    readonly property var chart: ["#b8382b", "#3d7f68", "#e0b252", "#4f6d8f", "#9a5b8c", "#c7793a"]

    readonly property int designWidth: 540
    readonly property int leastDesignHeight: 720
    // A 9:16 phone's height, the height the screens are designed at.
    readonly property int phoneHeight: 960

    readonly property int small: 17
    readonly property int body: 21
    readonly property int title: 28
    readonly property int big: 46
    // No text is drawn smaller than this, however it shrinks to fit.
    readonly property int leastText: 16
    // Nothing a player taps is smaller than this either way.
    readonly property int target: 44
    readonly property int buttonHeight: 56
    readonly property int gap: 12
    readonly property int margin: 16
    readonly property int radius: 10
    readonly property int rule: 2
    readonly property int headerHeight: 96
    readonly property int plaqueHeight: 38
    readonly property int dotSize: 14
}
