import QtQuick

// One day (or extra) of the calendar: its title, its reward, and its claim button or claimed mark.
Rectangle {
    id: day

    property var item: null
    readonly property int state: day.item?.state ?? 0

    width: 116
    height: 150
    radius: Theme.radius
    color: day.state === 2 || day.state === 3 ? "#fbe3b0" : Theme.card
    border.color: day.state === 3 ? Theme.vermilion : Theme.edge
    border.width: day.state === 3 ? 3 : Theme.rule

    Label { ui: day.item?.txTitle ?? null; y: 4; width: parent.width; horizontalAlignment: Text.AlignHCenter; shrink: true }

    Tappable {
        ui: day.item?.btnDetail ?? null
        y: 32
        width: parent.width
        height: 76

        Column {
            anchors.centerIn: parent
            visible: day.item?.objTalent?.active ?? false
            Picture { sprite: "ui/talent"; width: 44; height: 44; anchors.horizontalCenter: parent.horizontalCenter }
            Label { ui: day.item?.objTalent?.txAmount_talent ?? null; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.vermilion }
        }
        Column {
            anchors.centerIn: parent
            visible: day.item?.objDiamond?.active ?? false
            Picture { sprite: "ui/diamond"; width: 44; height: 44; anchors.horizontalCenter: parent.horizontalCenter }
            Label { ui: day.item?.objDiamond?.txAmount ?? null; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.jade }
        }
        Column {
            anchors.centerIn: parent
            visible: day.item?.objFere?.active ?? false
            Picture { ui: day.item?.objFere?.iconFere ?? null; width: 48; height: 48; round: true; anchors.horizontalCenter: parent.horizontalCenter }
            Label { ui: day.item?.objFere?.txFere ?? null; width: day.width - 8; horizontalAlignment: Text.AlignHCenter; shrink: true }
        }
        Column {
            anchors.centerIn: parent
            visible: day.item?.objHeirloom?.active ?? false
            Picture { ui: day.item?.objHeirloom?.iconHeirloom ?? null; width: 48; height: 48; anchors.horizontalCenter: parent.horizontalCenter }
            Label { ui: day.item?.objHeirloom?.txHeirloomName ?? null; width: day.width - 8; horizontalAlignment: Text.AlignHCenter; shrink: true }
        }
        Picture {
            visible: day.item?.objExtraReward?.active ?? false
            sprite: "heirloom/box_gold"
            width: 64; height: 64
            anchors.centerIn: parent
        }
    }
    Button { ui: day.item?.btn ?? null; tone: "vermilion"; x: 8; width: parent.width - 16; height: Theme.target; y: parent.height - height - 4 }
    Picture {
        visible: day.item?.iconGot?.active ?? false
        sprite: "badge/star_polish"
        width: 44; height: 44
        x: parent.width - 44; y: parent.height - 48
    }
}
