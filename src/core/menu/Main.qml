pragma ComponentBehavior: Bound
import QtQuick

// The menu between lives: the painted river town, the talent points and diamonds, the start of a new
// life, and the doors to everything that lasts across lives.
Page {
    id: root

    required property var ui
    readonly property var hub: root.ui.MainCtrl

    sprite: "scenes/menu"
    sceneHeight: 360
    figures: [
        Figure { caption: root.hub.tx_ui_talentPoint.text; ui: root.hub.txTalentPoint },
        Figure { caption: root.hub.tx_ui_diamond.text; ui: root.hub.txDiamond },
        Figure { caption: ""; ui: root.hub.txName }
    ]

    Button {
        ui: root.hub.btnStart
        width: parent.width
        height: 72
    }

    Card {
        width: parent.width

        Grid {
            width: parent.width
            columns: 3
            spacing: Theme.gap

            MenuDoor { ui: root.hub.btnQualify; dot: root.hub.btnQualify.objRedPoint_qualify; lock: root.hub.btnQualify.imgQualifyBtnLock }
            MenuDoor { ui: root.hub.btnDrama; dot: root.hub.btnDrama.objRedPoint_drama; lock: root.hub.btnDrama.imgDramaBtnLock }
            MenuDoor { ui: root.hub.btnHeirloom; lock: root.hub.btnHeirloom.imgHeirloomBtnLock }
            MenuDoor { ui: root.hub.btnHook; dot: root.hub.btnHook.objRedPoint_hook; lock: root.hub.btnHook.imgHookBtnLock }
            MenuDoor { ui: root.hub.btnClan }
            MenuDoor { ui: root.hub.btnSignIn }
            MenuDoor { ui: root.hub.btnAchievement; dot: root.hub.btnAchievement.objRedPoint_Achieve }
            MenuDoor { ui: root.hub.btnRanklist }
            MenuDoor { ui: root.hub.btnArchive }
            MenuDoor { ui: root.hub.btnSelfSummary }
            MenuDoor { ui: root.hub.btnMenu }
        }
    }

    Button {
        ui: root.ui.MainLoading.btnAgeTip
        tone: "paper"
        anchors.horizontalCenter: parent.horizontalCenter
    }

    // Core's panels of the menu. Each feature adds its own: Panel { parent: root; ui: root.ui.X; view: "X" }
    Panel { parent: root; ui: root.hub.objClan; view: "ClanPanel" }
    Panel { parent: root; ui: root.ui.MainMenuCtrl; view: "MainSettings" }
    Panel { parent: root; ui: root.ui.menu_about_obj; view: "MenuAbout" }
    Panel { parent: root; ui: root.ui.SelfSummary; view: "CareerPanel" }
    Panel { parent: root; ui: root.ui.MainHintCtrl.objHint; view: "CoreMessageBox" }
    Panel { parent: root; ui: root.ui.MainHintCtrl.objTalentNotEnough; view: "CoreMessageBox" }
    Panel { parent: root; ui: root.ui.MainHintCtrl.objDiamondNotEnough; view: "CoreMessageBox" }
    Panel { parent: root; ui: root.ui.MainHintCtrl.objDiamongNotEnoughAskAD; view: "CoreMessageBox" }
    Panel { parent: root; ui: root.ui.MainHintCtrl.objGetDiamondTab; view: "CoreMessageBox" }
    Panel { parent: root; ui: root.ui.MainHintCtrl.objHeirloomRate; view: "CoreMessageBox" }
    Panel { parent: root; ui: root.ui.MainHintCtrl.objHintForBuyDiamond; view: "CoreMessageBox" }
    Panel { parent: root; ui: root.ui.MainHintCtrl.objHintForGetPoint; view: "CoreMessageBox" }
    Panel { parent: root; ui: root.ui.MainLoading.ageTipPanel; view: "AgeTip" }
    Panel { parent: root; ui: root.ui.MainLoading.bar; view: "MenuLoadingBar" }
    Panel { parent: root; ui: root.ui.StoreCtrl; view: "StoreCtrl" }
    Panel { parent: root; ui: root.ui.ArchiveCtrl; view: "ArchiveWindow" }
    MenuStartGuide { parent: root; ui: root.ui.StartGuidCtrl; anchors.fill: parent }
    Panel { parent: root; ui: root.ui.Archive_Market_Hint; view: "Archive_Market_Hint" }

    Tappable {
        parent: root
        anchors.fill: parent
        visible: root.hub.objAniMask.active
        z: root.hub.objAniMask.layer ?? 300
    }
}
