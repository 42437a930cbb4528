pragma ComponentBehavior: Bound
import QtQuick

// The window's root: the current scene's view, and above it the views of the top layer, on a stage of
// design width scaled to the window. A window wider than 3:4 shows the stage between margins.
Rectangle {
    id: root

    required property var bridge

    color: Theme.lacquer

    function loadScene() {
        if (root.bridge.scene)
            sceneLoader.setSource(root.bridge.sceneView, { ui: root.bridge.scene });
        else
            sceneLoader.source = "";
    }

    Component.onCompleted: {
        Kit.bridge = root.bridge;
        Kit.stage = stage;
        Kit.scene = Qt.binding(() => sceneLoader.item);
        Kit.scale = Qt.binding(() => stage.k);
        Kit.pixelRatio = Qt.binding(() => Screen.devicePixelRatio);
        root.loadScene();
    }

    Connections {
        target: root.bridge
        function onSceneChanged() { root.loadScene(); }
    }

    Item {
        id: stage

        readonly property real k: Math.min(root.width / Theme.designWidth, root.height / Theme.leastDesignHeight)

        objectName: "stage"
        width: Theme.designWidth
        height: root.height / k
        x: (root.width - width * k) / 2
        transformOrigin: Item.TopLeft
        scale: k

        Rectangle {
            anchors.fill: parent
            color: Theme.paper
        }

        Loader {
            id: sceneLoader
            anchors.fill: parent
        }

        // Each top-level node of the top layer names its view by its "view" property. Rows come and go
        // one by one: the views of panels that stay are kept.
        Repeater {
            model: root.bridge.topNodes

            Loader {
                id: top

                required property var node

                anchors.fill: parent
                z: top.node?.layer ?? 300
                Component.onCompleted: top.setSource(root.bridge.viewUrl(top.node.view), { ui: top.node })
            }
        }
    }
}
