import QtQuick

// Holds Shapes. On the software renderer a Shape ignores the clip of a list or page and draws over the
// items after it (a header, a tab bar); drawn through a layer at the resolution shown, it is clipped,
// drawn in order, and stays sharp.
Item {
    id: vector

    layer.enabled: vector.visible && vector.width > 0 && vector.height > 0
    layer.smooth: true
    layer.textureSize.width: Math.ceil(vector.width * Kit.scale * Screen.devicePixelRatio)
    layer.textureSize.height: Math.ceil(vector.height * Kit.scale * Screen.devicePixelRatio)
}
