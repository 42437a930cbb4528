import QtQuick

// A panel of the screen drawn by a view file of its own (`view`, a file name without extension), made
// while its node is shown and gone, items and all, while it is hidden. The view gets the panel's node
// as `ui`. This is how a screen holds its dialogs: Panel { ui: root.ui.popup; view: "GoodsBuy" }
// A panel that is `keep` makes its view once and only hides it, for views too large to make on every open;
// such a view must follow its node's changes while hidden, as every view does while shown. The window
// makes a kept view ahead, hidden, in a frame that no tap waits on, so that even its first open is a show;
// a view that names nodes its panel has not made yet is dropped then, and made when the panel opens.
Loader {
    id: panel

    property var ui: null
    property string view
    property bool keep: false
    readonly property bool open: panel.ui?.active ?? false
    property string made
    // The node a kept view was made for: a panel given another node makes its view again.
    property var madeFor: null

    function load() {
        if (panel.open && panel.view !== "" && Kit.bridge) {
            if (panel.keep && panel.made === panel.view && panel.madeFor === panel.ui)
                return;
            panel.setSource(Kit.bridge.viewUrl(panel.view), { ui: panel.ui });
            panel.made = panel.view;
            panel.madeFor = panel.ui;
        } else if (!panel.keep || panel.view !== panel.made) {
            panel.source = "";
            panel.made = "";
            panel.madeFor = null;
        }
    }

    // Made ahead by the window: true if a view was made.
    function makeAhead(): bool {
        if (!panel.keep || panel.open || !panel.ui || panel.view === "" || !Kit.bridge)
            return false;
        if (panel.made === panel.view && panel.madeFor === panel.ui)
            return false;
        panel.setSource(Kit.bridge.viewUrl(panel.view), { ui: panel.ui });
        panel.made = panel.view;
        panel.madeFor = panel.ui;
        return true;
    }

    function dropAhead() {
        if (panel.open)
            return;
        panel.source = "";
        panel.made = "";
        panel.madeFor = null;
    }

    function askAhead() {
        if (panel.keep && Kit.bridge)
            Kit.bridge.makeAhead(panel);
    }

    anchors.fill: parent
    // Drawn in the order the rules judge cover by (the node's layer, then the order of the scene's parts),
    // so that a popup's panel lies above a screen's panels wherever either is written.
    z: panel.ui ? panel.ui.drawZ(panel.ui.layer) : 0
    visible: panel.open || !panel.keep

    // Made or dropped once the rules have answered the input or run the frame that showed or hid the
    // node, for the state they leave: not for each state on the way.
    onOpenChanged: {
        if (!(Kit.bridge?.loadLater(panel) ?? false))
            panel.load();
    }
    onUiChanged: {
        if (panel.keep) {
            panel.load();
            panel.askAhead();
        }
    }
    onViewChanged: panel.load()
    Component.onCompleted: {
        panel.load();
        panel.askAhead();
    }
}
