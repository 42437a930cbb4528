pragma ComponentBehavior: Bound
import QtQuick

// Every heirloom of the house's book, by quality, three a line; those not owned now are grey.
ArchivePage {
    id: root

    required property var ui

    Flickable {
        id: book
        width: root.areaWidth
        height: root.areaHeight
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: book.width
            spacing: Theme.gap

            Label { ui: root.ui.txTitle; font.pixelSize: Theme.title; color: Theme.vermilion }
            Repeater {
                model: [root.ui.SSR_Content, root.ui.SR_Content, root.ui.R_Content, root.ui.N_Content]

                Card {
                    id: grid
                    required property var modelData
                    width: column.width

                    Flow {
                        id: line
                        width: parent.width
                        spacing: 8
                        Repeater {
                            model: grid.modelData?.rows ?? []
                            Tappable {
                                id: entry
                                required property var modelData
                                ui: modelData?.btn ?? null
                                width: Math.floor((line.width - 2 * line.spacing) / 3)
                                height: 150
                                Picture { ui: entry.modelData?.Img_Head ?? null; x: (parent.width - width) / 2; y: 6; width: 96; height: 96 }
                                Picture { ui: entry.modelData?.Img_Rank ?? null; x: parent.width - 40; y: 0; width: 36; height: 36 }
                                Label { ui: entry.modelData?.Text_Msg ?? null; y: 108; width: parent.width; horizontalAlignment: Text.AlignHCenter; shrink: true }
                            }
                        }
                    }
                }
            }
        }
        ScrollMark { flickable: book }
    }
}
