import QtQuick

// The marriage offer: the partner's portrait and the question.
Dialog {
    id: root

    title: "提亲"

    Portrait { ui: root.ui?.icon ?? null; width: 140; height: 140; anchors.horizontalCenter: parent.horizontalCenter }
    Label { ui: root.ui?.txAsk ?? null; width: parent.width; lineHeight: 1.2 }
    Button { ui: root.ui?.btnOk ?? null; text: "成亲"; tone: "vermilion"; anchors.horizontalCenter: parent.horizontalCenter }
}
