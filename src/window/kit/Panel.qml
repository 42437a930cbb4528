import QtQuick

// A panel of the screen drawn by a view file of its own (`view`, a file name without extension), made
// while its node is shown and gone, items and all, while it is hidden. The view gets the panel's node
// as `ui`. This is how a screen holds its dialogs: Panel { ui: root.ui.popup; view: "GoodsBuy" }
Loader {
    id: panel

    property var ui: null
    property string view
    readonly property bool open: panel.ui?.active ?? false

    function load() {
        if (panel.open && panel.view !== "" && Kit.bridge)
            panel.setSource(Kit.bridge.viewUrl(panel.view), { ui: panel.ui });
        else
            panel.source = "";
    }

    anchors.fill: parent
    z: panel.ui?.layer ?? 0

    onOpenChanged: panel.load()
    onViewChanged: panel.load()
    Component.onCompleted: panel.load()
}
