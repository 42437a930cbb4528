import QtQuick

// The compliance panels, which outlive the start: the consent, the real-name check, the agreement
// texts and the minors' notice. Each blocks every tap beneath it.
Item {
    id: root

    required property var ui

    anchors.fill: parent

    Panel { ui: root.ui.privacyPanel; view: "PrivacyPanel" }
    Panel { ui: root.ui.antiPanel; view: "AntiPanel" }
    Panel { ui: root.ui.xieyiPanel; view: "XieyiPanel" }
    Panel { ui: root.ui.minorMsgPanel; view: "MinorMsgPanel" }
}
