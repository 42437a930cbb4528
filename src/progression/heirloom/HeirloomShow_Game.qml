pragma ComponentBehavior: Bound
import QtQuick

// The heirlooms this life wears and what each does.
Dialog {
    id: root

    title: root.ui?.txTitle?.text ?? ""

    Label { ui: root.ui.txNoHeirloom; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.fadedInk }
    Repeater {
        model: root.ui.tfContent?.rows ?? []
        Row {
            id: row
            required property var modelData
            spacing: Theme.gap
            width: parent.width
            ProgressionHeirloomFace { id: face; ui: row.modelData; size: 80 }
            // The face is as wide as its row of stars: the text takes what is left of the row.
            Label { ui: row.modelData?.txDiscribe ?? null; width: row.width - face.width - row.spacing; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
