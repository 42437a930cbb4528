pragma ComponentBehavior: Bound
import QtQuick

// The coins of a coin spawner. Each bursts and shakes around `from` as its node moves off its own start,
// then flies from where the burst left it to the centre of `target` (or to the point `to`) as its flight
// goes; points are in the spawner's coordinates.
Item {
    id: spawner

    property var ui: null
    property point from: Qt.point(0, 0)
    property point to: Qt.point(0, 0)
    property Item target: null

    visible: spawner.ui?.active ?? true

    Repeater {
        model: spawner.ui?.coins?.rows ?? []

        Picture {
            id: coin

            required property var modelData
            readonly property var at: coin.modelData?.position ?? [0, 0, 0]
            readonly property var origin: coin.modelData?.origin ?? [0, 0, 0]
            readonly property var spread: coin.modelData?.spread ?? [0, 0, 0]
            readonly property real leg: coin.modelData?.leg ?? 0
            readonly property real size: 30 * (coin.modelData?.scale?.[0] ?? 1)
            // Before the flight the coin is where its node is; in flight it leaves from the burst's end.
            readonly property var off: coin.leg > 0 ? coin.spread : coin.at
            readonly property real offX: spawner.from.x + coin.off[0] - coin.origin[0]
            readonly property real offY: spawner.from.y + coin.off[1] - coin.origin[1]
            // Read again as the coin moves, so a page scrolled meanwhile still draws it to the right place.
            readonly property point end: coin.leg >= 0 && spawner.target
                                         ? spawner.mapFromItem(spawner.target, spawner.target.width / 2, spawner.target.height / 2)
                                         : spawner.to

            visible: coin.modelData?.active ?? false
            width: coin.size
            height: coin.size
            x: (1 - coin.leg) * coin.offX + coin.leg * coin.end.x - coin.size / 2
            y: (1 - coin.leg) * coin.offY + coin.leg * coin.end.y - coin.size / 2
            sprite: coin.modelData?.sprite || "kit/coin"
        }
    }
}
