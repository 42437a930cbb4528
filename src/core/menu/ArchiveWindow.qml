pragma ComponentBehavior: Bound
import QtQuick

// The profile archive: a row of five lanterns over the page they light. The goods page is drawn here;
// the pages of other features draw themselves above the window while their lantern is lit.
Dialog {
    id: root

    readonly property var lanterns: [root.ui.lanternFere, root.ui.lanternMarket, root.ui.lanternAchievement,
        root.ui.lanternChallenge, root.ui.lanternHeirloom]
    readonly property var dots: [null, root.ui.lanternMarket.maskRedPoint, root.ui.lanternAchievement.actRedPoint, null, null]
    // The lit page is the window's own goods choice.
    readonly property bool ownPage: root.ui?.pages?.Archive_MarketCtrl?.active ?? false

    title: root.ui?.txTitle?.text ?? ""
    cardWidth: Theme.designWidth - Theme.margin

    Row {
        spacing: 4
        anchors.horizontalCenter: parent.horizontalCenter

        Repeater {
            model: 5

            // A lantern answers on its own outline and its caption, so a press between two lanterns
            // lands on neither.
            FitButton {
                id: lantern

                required property int index
                readonly property var node: root.lanterns[lantern.index]
                readonly property real inset: (lantern.width - 64) / 2
                readonly property bool lit: lantern.node?.imgLantern?.sprite === "ui/lantern_tab"

                ui: lantern.node
                width: 94
                height: 104
                outline: `M${lantern.inset + 20} 0H${lantern.inset + 44}V12` +
                         `Q${lantern.inset + 58} 20 ${lantern.inset + 58} 34Q${lantern.inset + 58} 48 ${lantern.inset + 42} 54` +
                         `V64H${lantern.inset + 22}V54Q${lantern.inset + 6} 48 ${lantern.inset + 6} 34` +
                         `Q${lantern.inset + 6} 20 ${lantern.inset + 20} 12Z` +
                         `M0 64H${lantern.width}V${lantern.height}H0Z`

                Picture {
                    ui: lantern.node?.imgLantern ?? null
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 64
                    height: 64
                }

                // The lit lantern's caption glows from its own colour up into lacquer; the others stay flat.
                ColorGradient {
                    id: caption
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    text: lantern.node?.label?.text ?? ""
                    from: lantern.node?.label?.color ?? Theme.fadedInk
                    to: lantern.lit ? Theme.lacquer : caption.from
                    pixelSize: Theme.title
                }

                Rectangle {
                    visible: root.dots[lantern.index]?.active ?? false
                    x: parent.width - width - 10
                    y: 4
                    width: Theme.dotSize
                    height: Theme.dotSize
                    radius: Theme.dotSize / 2
                    color: Theme.dot
                    border.color: Theme.card
                    border.width: Theme.rule
                }
            }
        }
    }

    Rectangle {
        width: parent.width
        height: Theme.rule
        color: Theme.edge
    }

    Archive_MarketCtrl { ui: root.ui.pages.Archive_MarketCtrl; width: parent.width }

    // The pages of other features draw themselves over this space (ArchivePage), from 196 units below
    // the window's top to 55 above its bottom: the card then fills the window's height, lanterns on top.
    Item {
        visible: !root.ownPage
        width: parent.width
        height: root.height - 251
    }
}
