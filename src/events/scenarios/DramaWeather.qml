pragma ComponentBehavior: Bound
import QtQuick

// Scenario 4's message of the year, in place of the summary: the weather, the hoarded good, and every
// good's price factor now.
Dialog {
    id: root

    Label { ui: root.ui.objEvent.txEvent; width: parent.width; lineHeight: 1.3 }
    Label { ui: root.ui.objEvent.txEvent_noChange; width: parent.width; lineHeight: 1.3; color: Theme.fadedInk }
    Flow {
        width: parent.width
        spacing: Theme.gap
        Repeater { model: root.ui.objEvent.tfContent_event.rows; delegate: DramaWeatherEffect { } }
    }

    Column {
        visible: root.ui.objGood.active
        width: parent.width
        spacing: Theme.gap / 2
        Label { ui: root.ui.objGood.txGood; width: parent.width }
        Flow {
            width: parent.width
            spacing: Theme.gap
            Repeater { model: root.ui.objGood.tfContent_good.rows; delegate: DramaWeatherEffect { } }
        }
    }

    Label { ui: root.ui.objGoodMul.txGoodMul; width: parent.width; color: Theme.fadedInk }
    Grid {
        columns: 3
        spacing: Theme.gap
        Repeater {
            model: [root.ui.objGoodMul.goodMul0, root.ui.objGoodMul.goodMul1, root.ui.objGoodMul.goodMul2,
                    root.ui.objGoodMul.goodMul3, root.ui.objGoodMul.goodMul4, root.ui.objGoodMul.goodMul5]
            Row {
                id: factor
                required property var modelData
                spacing: 6
                Picture { ui: factor.modelData.icon; width: 40; height: 40 }
                Label { ui: factor.modelData.txMul; anchors.verticalCenter: parent.verticalCenter; wrapMode: Text.NoWrap }
            }
        }
    }

    Button { ui: root.ui.btnTip; tone: "paper"; anchors.horizontalCenter: parent.horizontalCenter }
}
