pragma ComponentBehavior: Bound
import QtQuick

// Coins that fly in an arc from the centre of `source` to that of `target` (or from the points `from`
// and `to`, in the flight's coordinates). Driven by an
// Animator node, it draws the clip's progress, so the rules hear its events with or without a window;
// without a node, `play()` runs it on its own.
Item {
    id: flight

    property var ui: null
    property var from: Qt.point(0, 0)
    property var to: Qt.point(100, 100)
    property Item source: null
    property Item target: null
    property int count: 8
    // Each coin leaves this much of the flight after the one before; many coins leave closer together.
    readonly property real stagger: Math.min(0.05, 0.5 / Math.max(1, flight.count))
    property real own: 1
    readonly property real t: flight.ui ? ((flight.ui.clip ?? "") !== "" ? (flight.ui.progress ?? 1) : 1) : flight.own

    // Read again as the coins move, so a page scrolled meanwhile still sends them to the right place.
    readonly property var start: flight.t >= 0 && flight.source ? flight.mapFromItem(flight.source, flight.source.width / 2, flight.source.height / 2) : flight.from
    readonly property var end: flight.t >= 0 && flight.target ? flight.mapFromItem(flight.target, flight.target.width / 2, flight.target.height / 2) : flight.to

    function play() {
        run.restart();
    }

    anchors.fill: parent
    visible: flight.t > 0 && flight.t < 1

    NumberAnimation {
        id: run
        target: flight
        property: "own"
        from: 0
        to: 1
        duration: 900
    }

    Repeater {
        model: flight.count

        Picture {
            id: coin

            required property int index
            // Each coin leaves a little after the one before, and lands by the end.
            readonly property real u: Math.max(0, Math.min(1, (flight.t - coin.index * flight.stagger) / (1 - (flight.count - 1) * flight.stagger)))
            readonly property real eased: 1 - Math.pow(1 - coin.u, 2)
            readonly property real bend: (coin.index % 2 ? 1 : -1) * (40 + coin.index * 9)
            readonly property real midX: (flight.start.x + flight.end.x) / 2 + coin.bend
            readonly property real midY: Math.min(flight.start.y, flight.end.y) - 120

            width: 30
            height: 30
            sprite: "kit/coin"
            opacity: coin.u <= 0 || coin.u >= 1 ? 0 : 1
            x: (1 - coin.eased) * (1 - coin.eased) * flight.start.x + 2 * (1 - coin.eased) * coin.eased * coin.midX + coin.eased * coin.eased * flight.end.x - width / 2
            y: (1 - coin.eased) * (1 - coin.eased) * flight.start.y + 2 * (1 - coin.eased) * coin.eased * coin.midY + coin.eased * coin.eased * flight.end.y - height / 2
            rotation: coin.u * 540
        }
    }
}
