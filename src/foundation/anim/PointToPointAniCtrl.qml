pragma ComponentBehavior: Bound
import QtQuick

// The coins of a coin spawner, each where its node says, in the spawner's coordinates.
Item {
    id: spawner

    property var ui: null

    visible: spawner.ui?.active ?? true

    Repeater {
        model: spawner.ui?.coins?.rows ?? []

        Picture {
            id: coin

            required property var modelData
            readonly property var at: coin.modelData?.position ?? [0, 0, 0]
            readonly property real size: 30 * (coin.modelData?.scale?.[0] ?? 1)

            visible: coin.modelData?.active ?? false
            width: coin.size
            height: coin.size
            x: coin.at[0] - coin.size / 2
            y: coin.at[1] - coin.size / 2
            sprite: coin.modelData?.sprite || "kit/coin"
        }
    }
}
