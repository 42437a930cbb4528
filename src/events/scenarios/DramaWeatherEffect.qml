pragma ComponentBehavior: Bound
import QtQuick

// One good's price factor of the weather message: its picture and the factor.
Row {
    id: effect
    required property var modelData
    spacing: 8
    Picture { ui: effect.modelData.icon; width: 44; height: 44 }
    Label { ui: effect.modelData.txMul; anchors.verticalCenter: parent.verticalCenter; font.bold: true; color: Theme.vermilion }
}
