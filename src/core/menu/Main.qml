pragma ComponentBehavior: Bound
import QtQuick

// The menu between lives: the painted river town, the talent points and diamonds, the start of a new
// life, and the doors to everything that lasts across lives.
Page {
    id: root

    required property var ui
    readonly property var hub: root.ui.MainCtrl

    sprite: "scenes/menu"
    // The painting gives up height so that the doors and the day's mission fit the first screen; on a
    // short screen it gives up more, and the start and the doors draw tighter.
    sceneHeight: 360
    sceneLeast: Kit.shortStage ? 120 : 280
    firstScreenEnd: mission.visible ? mission : doors
    tight: Kit.shortStage
    figures: [
        Figure { caption: root.hub.tx_ui_talentPoint.text; ui: root.hub.txTalentPoint },
        Figure { caption: root.hub.tx_ui_diamond.text; ui: root.hub.txDiamond },
        Figure { caption: ""; ui: root.hub.txName }
    ]

    Button {
        ui: root.hub.btnStart
        width: parent.width
        height: Kit.shortStage ? 60 : 72
        captionRaise: Kit.shortStage ? 10 : 12

        // Under its caption: a life is played in one sitting.
        Label {
            ui: root.hub.tx_ui_oneSitting
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 2
            width: parent.width - 2 * Theme.margin
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.small
            color: Theme.card
            shrink: true
        }
    }

    Card {
        id: doors
        width: parent.width

        Grid {
            width: parent.width
            columns: 3
            spacing: Theme.gap

            MenuDoor { id: rankedDoor; ui: root.hub.btnQualify; dot: root.hub.btnQualify.objRedPoint_qualify; lock: root.hub.btnQualify.imgQualifyBtnLock }
            MenuDoor { ui: root.hub.btnDrama; dot: root.hub.btnDrama.objRedPoint_drama; lock: root.hub.btnDrama.imgDramaBtnLock }
            MenuDoor { ui: root.hub.btnHeirloom; lock: root.hub.btnHeirloom.imgHeirloomBtnLock }
            MenuDoor { id: hookDoor; ui: root.hub.btnHook; dot: root.hub.btnHook.objRedPoint_hook; lock: root.hub.btnHook.imgHookBtnLock }
            MenuDoor { ui: root.hub.btnClan }
            MenuDoor { ui: root.hub.btnSignIn }
            MenuDoor { ui: root.hub.btnAchievement; dot: root.hub.btnAchievement.objRedPoint_Achieve }
            MenuDoor { ui: root.hub.btnRanklist }
            MenuDoor { ui: root.hub.btnArchive }
            MenuDoor { ui: root.ui.btnStore }
            MenuDoor { ui: root.hub.btnSelfSummary }
            MenuDoor { ui: root.hub.btnMenu }
        }
    }

    // The day's mission.
    Item {
        id: mission
        width: parent.width
        height: 76
        visible: root.hub.DailyMissionCtrl?.active ?? false
        Panel { ui: root.hub.DailyMissionCtrl; view: "DailyMissionCtrl" }
    }

    Column {
        width: parent.width
        spacing: Theme.gap
        WatchADGetDiamond { ui: root.ui.WatchADGetDiamond }
        Label { ui: root.ui.PackageVersion; color: Theme.fadedInk; font.pixelSize: Theme.small }
    }

    Button {
        ui: root.ui.MainLoading.btnAgeTip
        tone: "paper"
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Panel { parent: root; ui: root.ui.dramaShow_Main; view: "DramaPicker" }

    // Core's panels of the menu. Each feature adds its own: Panel { parent: root; ui: root.ui.X; view: "X" }
    Panel { parent: root; ui: root.hub.objClan; view: "ClanPanel"; keep: true }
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
    // The ranked panel, its season change and tutorial, the lists and the announcement.
    Panel { parent: root; ui: root.ui.QualifyEnter; view: "QualifyEnter" }
    Panel { parent: root; ui: root.ui.QualifyingReward.table_Lv; view: "QualifySeasonLevel" }
    Panel { parent: root; ui: root.ui.QualifyingReward.table_reward; view: "QualifySeasonReward" }
    QualifyGuide { parent: root; ui: root.ui.Guid_Qualify; door: rankedDoor; anchors.fill: parent }
    Panel { parent: root; ui: root.ui.RanklistCtrl.window; view: "Ranklist" }
    Panel { parent: root; ui: root.ui.DramaRanklistCtrl.window; view: "DramaRanklist" }
    Panel { parent: root; ui: root.ui.AnnouncementManager.panel; view: "Announcement" }
    Panel { parent: root; ui: root.ui.MainLoading.ageTipPanel; view: "AgeTip" }
    // The platform services' panels of the menu.
    Panel { parent: root; ui: root.ui.WriteName; view: "WriteName" }
    Panel { parent: root; ui: root.ui.HookADSpeed; view: "HookADSpeed" }
    Panel { parent: root; ui: root.ui.Hook30ADAsk; view: "Hook30ADAsk" }
    Panel { parent: root; ui: root.ui.HookGetADIncome; view: "HookGetADIncome" }
    Panel { parent: root; ui: root.ui.HookOfflineForAD; view: "HookOfflineForAD" }
    // The port offers' coins: to the money in the port screen's header, or to the port's door.
    CoinFlight {
        parent: root
        ui: root.ui.hookCoins
        z: 130
        count: root.ui.hookCoins?.count ?? 10
        from: Qt.point(root.width / 2, root.height / 2)
        target: (root.ui.hookCoins?.toScreen ?? false) ? null : hookDoor
        to: Qt.point(root.width - 150, 44)
    }
    // The coins of the income earned while away: from the popup's middle to the port's money or its door.
    PointToPointAniCtrl {
        parent: root
        ui: root.ui.hookOfflineCoins
        z: 130
        anchors.fill: parent
        from: Qt.point(root.width / 2, root.height / 2)
        target: (root.ui.hookScreen?.active ?? false) ? null : hookDoor
        to: Qt.point(root.width - 150, 44)
    }
    // The idle port. Siblings of one layer take `parent: root` last line first, so the port is written after
    // its video offers to lie under them, as its node lies before theirs.
    Panel { parent: root; ui: root.ui.hookScreen; view: "HookScreen"; keep: true }
    Panel { parent: root; ui: root.ui.hookOfflineTip; view: "HookOfflineTip" }
    Panel { parent: root; ui: root.ui.hookGetRewardTip; view: "HookGetRewardTip" }
    Panel { parent: root; ui: root.ui.MainLoading.bar; view: "MenuLoadingBar" }
    Panel { parent: root; ui: root.ui.StoreCtrl; view: "StoreCtrl" }
    Panel { parent: root; ui: root.ui.ArchiveCtrl; view: "ArchiveWindow"; keep: true }
    MenuStartGuide { parent: root; ui: root.ui.StartGuidCtrl; anchors.fill: parent }
    Panel { parent: root; ui: root.ui.Archive_Market_Hint; view: "Archive_Market_Hint" }
    // The progression's panels of the menu.
    Panel { parent: root; ui: root.hub.HeirloomShow; view: "HeirloomShow" }
    Panel { parent: root; ui: root.ui.AchievementShow; view: "AchievementShow"; keep: true }
    Panel { parent: root; ui: root.ui.Archive_AchievementCtrl; view: "Archive_AchievementCtrl" }
    Panel { parent: root; ui: root.ui.Archive_ChallengeCtrl; view: "Archive_ChallengeCtrl" }
    Panel { parent: root; ui: root.ui.Archive_HeirloomCtrl; view: "Archive_HeirloomCtrl" }
    Panel { parent: root; ui: root.ui.Archive_FereCtrl; view: "Archive_FereCtrl" }
    Panel { parent: root; ui: root.ui.FereChooseSex; view: "TwoPartnerChoice" }
    Panel { parent: root; ui: root.ui.HintWithFere_Main; view: "HintWithFere_Main" }
    Panel { parent: root; ui: root.ui.Archive_Challenge_Hint; view: "Archive_Challenge_Hint" }
    Panel { parent: root; ui: root.ui.Archive_Heirloom_Hint; view: "Archive_Heirloom_Hint" }
    Panel { parent: root; ui: root.ui.SignInRewardShow_7; view: "SignInRewardShow_7"; keep: true }
    Panel { parent: root; ui: root.ui.DailyMissionHint; view: "DailyMissionHint" }
    Panel { parent: root; ui: root.ui.DailyMissionAwardHint; view: "DailyMissionAwardHint" }
    Panel { parent: root; ui: root.ui.Guid_Talent; view: "ProgressionGuide" }
    Panel { parent: root; ui: root.ui.Guid_Heirloom_Before; view: "ProgressionGuide" }
    Panel { parent: root; ui: root.ui.Guid_Heirloom; view: "ProgressionGuide" }

    Tappable {
        parent: root
        anchors.fill: parent
        visible: root.hub.objAniMask.active
        z: root.hub.objAniMask.layer ?? 300
    }
}
