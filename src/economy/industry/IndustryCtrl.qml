pragma ComponentBehavior: Bound
import QtQml
import QtQuick

// The industry board: the plots in two columns, the buy-land tile behind the last one, the video button,
// and the dialogs the plots open.
Card {
    id: root

    required property var ui

    title: root.ui?.title ?? ""
    visible: root.ui?.active ?? true

    Grid {
        id: plots
        columns: 2
        spacing: Theme.gap
        width: root.width - 2 * Theme.margin

        Repeater {
            model: root.ui?.tf_Content?.rows ?? []

            Industry_Type_pf {
                required property var modelData
                ui: modelData
                width: (plots.width - plots.spacing) / 2
                height: 240
            }
        }

        Industry_Land_pf {
            tile: root.ui?.Industry_Land_pf ?? null
            width: (plots.width - plots.spacing) / 2
            height: 240
        }
    }

    VideoButton {
        ui: root.ui?.btnADIndustry ?? null
        width: root.width - 2 * Theme.margin
    }

    // The dialogs lie over the whole scene, not in this page: made by an Instantiator, since a Repeater
    // keeps its items beside itself in stacking order.
    Instantiator {
        model: ["IndustryDetail", "IndustryChangeHost", "Industry_BuyLand", "Industry_ChooseType", "Industry_UpLevel",
                "Industry_DownLevel", "Industry_Sup"]

        Panel {
            required property string modelData
            parent: Kit.scene ?? Kit.stage
            ui: root.ui?.[modelData] ?? null
            view: modelData
        }
    }
}
