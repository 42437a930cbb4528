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

        // The one reward group the day shows, drawn by one picture and one line: a calendar opens with
        // all its days at once, and a column for each group it might show would make them all.
        Column {
            id: reward

            readonly property var group: (day.item?.objTalent?.active ?? false) ? day.item.objTalent
                                       : (day.item?.objDiamond?.active ?? false) ? day.item.objDiamond
                                       : (day.item?.objFere?.active ?? false) ? day.item.objFere
                                       : (day.item?.objHeirloom?.active ?? false) ? day.item.objHeirloom
                                       : (day.item?.objExtraReward?.active ?? false) ? day.item.objExtraReward : null
            readonly property bool talent: reward.group === (day.item?.objTalent ?? null)
            readonly property bool diamond: reward.group === (day.item?.objDiamond ?? null)
            // A partner or an heirloom shows its own picture and name; points and jade a sign of their
            // kind and the amount; a box drawn from a pool its picture alone.
            readonly property var icon: reward.group?.iconFere ?? reward.group?.iconHeirloom ?? null
            readonly property var line: reward.group?.txAmount_talent ?? reward.group?.txAmount
                                        ?? reward.group?.txFere ?? reward.group?.txHeirloomName ?? null

            anchors.centerIn: parent
            visible: reward.group !== null

            Picture {
                ui: reward.icon
                sprite: reward.icon ? (reward.icon.sprite ?? "") : reward.group === null ? ""
                      : reward.talent ? "ui/talent" : reward.diamond ? "ui/diamond" : "heirloom/box_gold"
                width: reward.icon ? 48 : reward.talent || reward.diamond ? 44 : 64
                height: width
                round: reward.icon !== null && reward.icon === (reward.group?.iconFere ?? null)
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Label {
                visible: reward.line !== null
                ui: reward.line
                width: reward.icon ? day.width - 8 : implicitWidth
                horizontalAlignment: Text.AlignHCenter
                anchors.horizontalCenter: parent.horizontalCenter
                color: reward.talent ? Theme.vermilion : reward.diamond ? Theme.jade
                     : reward.line?.color ? reward.line.color : Theme.ink
                shrink: reward.icon !== null
            }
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
