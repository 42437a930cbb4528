import QtQuick

// The asset badge's one-time message; on closing, the badge flies to its place on the life screen.
Dialog {
    id: root
    readonly property real flight: (root.ui?.ani?.clip ?? "") === "AssetLvFly" ? (root.ui?.ani?.progress ?? 0) : 0
    Picture {
        ui: root.ui?.icon ?? null
        width: 120 * (1 - 0.6 * root.flight)
        height: width
        anchors.horizontalCenter: parent.horizontalCenter
        opacity: 1 - root.flight
    }
    Label { ui: root.ui?.txContent ?? null; width: parent.width }
    Button { ui: root.ui?.btnHide ?? null; anchors.horizontalCenter: parent.horizontalCenter }
}
