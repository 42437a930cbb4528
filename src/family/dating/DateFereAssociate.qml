import QtQuick

// The marriage offer: the partner's portrait and the question.
Dialog {
    id: root

    title: root.ui?.tx_ui_propose?.text ?? ""

    Portrait { ui: root.ui?.icon ?? null; width: 140; height: 140; anchors.horizontalCenter: parent.horizontalCenter }
    Label { ui: root.ui?.txAsk ?? null; width: parent.width; lineHeight: 1.2 }
    Button { ui: root.ui?.btnOk ?? null; text: root.ui?.tx_ui_marry?.text ?? ""; tone: "vermilion"; anchors.horizontalCenter: parent.horizontalCenter }
}
