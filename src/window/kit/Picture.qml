import QtQuick

// A picture of the art folder by its key: from an Image node (`ui.sprite`, `ui.grey`, `ui.silhouette`)
// or from `sprite`. Drawn at the size shown, so it is sharp at any scale; no shaders are needed for the
// grey (not yet owned) and silhouette (not yet met) modes, or for a round cut. It is drawn off the main
// thread, so that a panel with many pictures shows in the frame after its tap and its pictures a few
// frames later, rather than holding up that frame while it rasterises them all.
Image {
    id: picture

    property var ui: null
    property string sprite: picture.ui?.sprite ?? ""
    property bool grey: picture.ui?.grey ?? false
    property bool silhouette: picture.ui?.silhouette ?? false
    property bool round: false
    // Fills the box and cuts off the rest (a painted scene), rather than showing the whole picture.
    property bool crop: false

    function modes(): string {
        const colour = picture.silhouette ? "silhouette" : picture.grey ? "grey" : "";
        const cut = picture.round ? "round" : picture.crop ? "crop" : "";
        return colour && cut ? colour + "," + cut : colour + cut;
    }

    visible: picture.ui?.active ?? true
    source: Kit.art(picture.sprite, picture.modes())
    sourceSize.width: Math.ceil(picture.width * Kit.scale * Kit.pixelRatio)
    sourceSize.height: Math.ceil(picture.height * Kit.scale * Kit.pixelRatio)
    fillMode: Image.PreserveAspectFit
    smooth: true
    cache: true
    asynchronous: true
}
