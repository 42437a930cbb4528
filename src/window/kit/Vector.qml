import QtQuick

// Holds Shapes. On the software renderer a Shape ignores the clip of a scrolled list or page and draws
// over the items after it (a header, a tab bar); drawn through a layer at the resolution shown, it is
// clipped, drawn in order and stays sharp. That renderer's layers fail at a device pixel ratio other
// than 1, so there the Shapes are drawn bare. Other renderers need no layer.
Item {
    id: vector

    readonly property bool needsLayer: GraphicsInfo.api === GraphicsInfo.Software && Kit.pixelRatio === 1

    layer.enabled: vector.needsLayer && vector.visible && vector.width > 0 && vector.height > 0
    layer.smooth: true
    layer.textureSize.width: Math.ceil(vector.width * Kit.scale)
    layer.textureSize.height: Math.ceil(vector.height * Kit.scale)
}
