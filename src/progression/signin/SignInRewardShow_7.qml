pragma ComponentBehavior: Bound
import QtQuick

// The twenty-eight days: the week's partner, four week boxes and the extra rewards.
Rectangle {
    id: root

    required property var ui

    anchors.fill: parent
    z: root.ui.layer ?? 100
    color: Theme.paper
    MouseArea { anchors.fill: parent }

    Rectangle {
        id: header
        width: parent.width
        height: Theme.headerHeight
        color: Theme.lacquer
        Label { ui: root.ui.txTitle; x: Theme.margin + 8; anchors.verticalCenter: parent.verticalCenter; color: Theme.gold; font.pixelSize: Theme.title }
        CloseButton { ui: root.ui.btnClose; anchors.right: parent.right; anchors.rightMargin: Theme.margin; anchors.verticalCenter: parent.verticalCenter }
    }
    Flickable {
        id: body
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: column.implicitHeight + 2 * Theme.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // The view is kept between opens: each open scrolls to the week the rules point at.
        function toWeek() {
            body.contentY = Math.min(root.ui.tfContent_30?.scrollY ?? 0, Math.max(0, body.contentHeight - body.height));
        }
        Component.onCompleted: body.toWeek()
        Connections {
            target: root
            function onVisibleChanged() {
                if (root.visible)
                    body.toWeek();
            }
        }

        Column {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: body.width - 2 * Theme.margin
            spacing: Theme.gap

            Picture { ui: root.ui.fereIcon_30; width: parent.width; height: 300 }
            Repeater {
                model: root.ui.tfContent_30?.rows ?? []
                Card {
                    id: week
                    required property var modelData
                    title: modelData?.txTitle?.text ?? ""
                    width: column.width
                    Flow {
                        width: parent.width
                        spacing: 6
                        Repeater {
                            model: (week.modelData?.tfContent?.rows ?? []).concat(week.modelData?.tfContent2?.rows ?? [])
                            ProgressionSignInDay { required property var modelData; item: modelData }
                        }
                    }
                }
            }
            Card {
                title: root.ui.txExtra?.text ?? ""
                width: column.width
                Flow {
                    width: parent.width
                    spacing: 6
                    Repeater {
                        model: root.ui.tfContent_30_Ext?.rows ?? []
                        ProgressionSignInDay { required property var modelData; item: modelData }
                    }
                }
            }
        }
        ScrollMark { flickable: body }
    }
    Rectangle {
        visible: root.ui.objLoading?.active ?? false
        anchors.fill: parent
        color: Theme.dim
        Label { ui: root.ui.objLoading?.txLoading ?? null; anchors.centerIn: parent; color: Theme.card; font.pixelSize: Theme.title }
        MouseArea { anchors.fill: parent }
    }

    // The calendar's popups: a day's details, a claimed day, the drawn heirloom.
    Panel { ui: root.ui.SignInRewardDetail_7; view: "SignInRewardDetail_7" }
    Panel { ui: root.ui.SignInRewardGetHint_7; view: "SignInRewardGetHint_7" }
    Panel { ui: root.ui.SignInRewardAniCtrl; view: "SignInRewardAniCtrl" }
}
