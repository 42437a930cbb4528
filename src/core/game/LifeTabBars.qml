import QtQuick

// The life screen's bars of system buttons: the normal life's tabs, or the business panel's, whichever
// the life shows. Each bar is a tab group whose tabs open the pages above them.
Item {
    id: bars

    required property var ui

    TabBarNormal {
        anchors.fill: parent
        group: bars.ui?.type_01?.tabs_01 ?? null
        tabNames: ["tabMarket", "tabCompany", "tabFere", "tabEntertain"]
        visible: bars.ui?.type_01?.active ?? false
    }

    TabBarNormal {
        anchors.fill: parent
        group: bars.ui?.type_02?.tabs_02 ?? null
        tabNames: ["tabClub", "tabBank", "tabArmy"]
        visible: bars.ui?.type_02?.active ?? false
    }
}
