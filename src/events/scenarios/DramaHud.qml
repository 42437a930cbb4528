import QtQuick

// A scenario life's marks on the life screen: the season's button and its counter, over the painted
// scene; and the season's dialogs.
Item {
    id: root

    property var ui: null
    // Where the screen's header ends, which on tall screens lies lower than its usual height.
    property real headerBottom: Theme.headerHeight

    anchors.fill: parent

    Column {
        x: parent.width - width - Theme.margin
        y: root.headerBottom + Theme.gap
        spacing: Theme.gap / 2

        Button { ui: root.ui?.btnSeason1 ?? null; tone: "gold" }
        Button { ui: root.ui?.btnSeason2 ?? null; tone: "gold" }
        Button { ui: root.ui?.btnSeason3 ?? null; tone: "gold" }
        Button { ui: root.ui?.btnSeason4 ?? null; tone: "gold" }

        Rectangle {
            visible: root.ui?.dramaSeason_S1?.objTopValue?.active ?? false
            width: s1Count.implicitWidth + 2 * Theme.gap
            height: Theme.target
            radius: Theme.radius
            color: Theme.lacquer
            Label { id: s1Count; anchors.centerIn: parent; ui: root.ui?.dramaSeason_S1?.objTopValue?.txTopValue ?? null; color: Theme.gold; wrapMode: Text.NoWrap }
        }
        Rectangle {
            visible: root.ui?.dramaSeason_S2?.objTopValue?.active ?? false
            width: s2Count.implicitWidth + 2 * Theme.gap
            height: Theme.target
            radius: Theme.radius
            color: Theme.lacquer
            Label { id: s2Count; anchors.centerIn: parent; ui: root.ui?.dramaSeason_S2?.objTopValue?.txTopValue ?? null; color: Theme.gold; wrapMode: Text.NoWrap }
        }
    }

    Panel { ui: root.ui?.dramaSeason_S1?.objPanel ?? null; view: "DramaRefine" }
    Panel { ui: root.ui?.dramaSeason_S2?.objPanel ?? null; view: "DramaLuck" }
    Panel { ui: root.ui?.dramaSeason_S4?.dramaGameMsgTab_S4 ?? null; view: "DramaWeather" }
    Panel { ui: root.ui?.dramaSeason_S4?.dramaBuyGoodWarning_S4 ?? null; view: "DramaPriceWarning" }
    // The rules open over the season's own panels and its weather tab.
    Panel { ui: root.ui?.dramaTip ?? null; view: "DramaTip" }
    Panel { ui: root.ui?.hintForScienceTreePoint_drama ?? null; view: "DramaTalentPoints" }
}
