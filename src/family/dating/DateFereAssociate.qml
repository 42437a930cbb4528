import QtQuick

// A date or the marriage through a go-between: the partner's portrait and the question.
Dialog {
    id: root

    title: root.ui?.txTitle?.text ?? ""

    Portrait { ui: root.ui?.icon ?? null; width: 140; height: 140; anchors.horizontalCenter: parent.horizontalCenter }
    Label { ui: root.ui?.txAsk ?? null; width: parent.width; lineHeight: 1.2 }
    Button { ui: root.ui?.btnOk ?? null; text: root.ui?.txOk?.text ?? ""; tone: "vermilion"; anchors.horizontalCenter: parent.horizontalCenter }
}
