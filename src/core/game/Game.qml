pragma ComponentBehavior: Bound
import QtQuick

// The life screen: the hero's fortune at a glance over the painted scene of the house, the hero, the
// age and the mood, and the round next-year button. Every panel of the life opens over it.
Page {
    id: root

    required property var ui
    readonly property var hub: root.ui.GameCtrl

    sprite: root.hub.imgScene.sprite
    adapt: root.ui.headerShift
    sceneHeight: 270
    footerHeight: 112
    figures: [
        Figure { caption: root.hub.tx_ui_cash.text; ui: root.hub.money_UI },
        Figure { caption: root.hub.tx_ui_totalAssets.text; ui: root.hub.totalMoney_UI },
        Figure { caption: root.hub.tx_ui_reputation.text; ui: root.hub.reputation_UI }
    ]
    footer: LifeFooter { hub: root.hub; bars: root.ui.GameSysBtnCtrl; width: root.width; height: root.footerHeight }

    // The market and the warehouse side by side, and the other pages of the economy, first under the
    // scene, as trade is what a year is spent on; the life screen's tabs show one of them at a time.
    TradeScreen {
        width: parent.width
        shop: root.ui.GoodsShop
        pack: root.ui.GoodsPack
        buy: root.ui.GoodsBuy
        seal: root.ui.GoodsSeal
    }
    IndustryCtrl { ui: root.ui.IndustryCtrl; width: parent.width }
    FamilyCtrl { ui: root.ui.FamilyCtrl; heirloomButton: root.hub.btnHeirloomShow_Game; width: parent.width }
    HouseCtrl { ui: root.ui.HouseCtrl; width: parent.width }
    BankCtrl { ui: root.ui.BankCtrl; width: parent.width }
    // The hero under the page of the open tab: the age, the mood and the buttons of the life.
    Card {
        width: parent.width

        Row {
            spacing: Theme.gap

            Item {
                width: 132
                height: 132

                Portrait {
                    ui: root.hub.imgHero
                    anchors.fill: parent
                }

                // The badge of the fortune's level, in the portrait's corner.
                Tappable {
                    ui: root.hub.objBtnAssetLv
                    width: 52
                    height: 52
                    x: parent.width - width + 6
                    y: parent.height - height + 6
                    visible: (root.hub.objBtnAssetLv.active ?? false) && root.hub.objBtnAssetLv.imgAssetLv.sprite !== ""

                    Picture {
                        ui: root.hub.objBtnAssetLv.imgAssetLv
                        anchors.fill: parent
                    }
                }
            }

            Column {
                spacing: Theme.gap
                width: parent.parent.width - 132 - Theme.gap

                Row {
                    spacing: Theme.gap
                    Label { text: root.hub.tx_ui_age.text; color: Theme.fadedInk }
                    Label { ui: root.hub.yera_UI; font.bold: true }
                    Label { text: root.hub.tx_ui_retireAge.text; color: Theme.fadedInk }
                    Label { ui: root.hub.maxYera_UI; font.bold: true }
                }

                MoodGauge {
                    caption: root.hub.tx_ui_mood.text
                    red: root.hub.sdMood_red
                    blue: root.hub.sdMood_blue
                    width: parent.width
                }
                Label {
                    ui: root.hub.txMoodHint
                    width: parent.width
                    color: Theme.fadedInk
                    font.pixelSize: Theme.small
                }

                // The hero's buttons are of one kind, so none looks more pressing than the others.
                Flow {
                    width: parent.width
                    spacing: Theme.gap
                    Button { ui: root.hub.btnSummary; tone: "paper" }
                    Button { ui: root.hub.objBBCBtn; tone: "paper" }
                    Button { ui: root.ui.btnPoetry; tone: "paper" }
                    Button { ui: root.hub.objBtnQualifyPKMsg; tone: "paper" }
                    Button { ui: root.ui.LifeRanklist.btnRanklist; tone: "paper" }
                    Button {
                        ui: root.hub.btnHeirloomShow_Game
                        tone: "paper"
                        Rectangle {
                            visible: root.hub.btnHeirloomShow_Game.objRedPoint.active
                            width: Theme.dotSize
                            height: Theme.dotSize
                            radius: width / 2
                            color: Theme.dot
                            x: parent.width - width - 4
                            y: 2
                        }
                    }
                    AddMoneyButton { ui: root.ui.btnAddMoney }
                    Button { ui: root.hub.btnMenu; tone: "paper" }
                }
            }
        }
    }

    // The life events: the scenario's marks and dialogs, the yearly event, the business and army pages,
    // the poetry contest and the end-of-life challenge.
    Panel { id: dramaHud; parent: root; ui: root.ui.DramaCtrl; view: "DramaHud" }
    // The season's buttons stand under the header, which grows on tall screens.
    Binding { target: dramaHud.item; property: "headerBottom"; value: root.headerBottom; when: dramaHud.item !== null }
    Panel { parent: root; ui: root.hub.objDramaIntrodution; view: "DramaIntroduction" }
    // The business bar's club and army tabs show these two pages; they leave the tab bars in view, so the
    // player can move between the club, the bank and the army.
    Panel { parent: root; ui: root.ui.bbc_Ctrl; view: "SaltMines"; anchors.bottomMargin: root.footerHeight }
    Panel { parent: root; ui: root.ui.armyCtrl; view: "ArmyMap"; anchors.bottomMargin: root.footerHeight }
    Panel { parent: root; ui: root.ui.m_PoetryCtrl; view: "PoetryPage" }
    Panel { parent: root; ui: root.ui.challengeCtrl; view: "ChallengeStage" }
    Panel { parent: root; ui: root.ui.dailyEventCtrl.dailyEventShow; view: "DailyEvent" }
    Panel { parent: root; ui: root.ui.ChallengeHint; view: "ChallengeOffer" }
    Panel { parent: root; ui: root.ui.ChallengeOverHint; view: "ChallengeResult" }
    Panel { parent: root; ui: root.ui.armyFightResultHint; view: "ArmyResult" }
    Panel { parent: root; ui: root.ui.BBCTip; view: "MysteriousPerson" }

    // Core's panels of a life. Each feature adds its own: Panel { parent: root; ui: root.ui.X; view: "X" }
    Panel { parent: root; ui: root.hub.intrduce_Obj; view: "LifeIntroduction" }
    Panel { parent: root; ui: root.ui.MsgSummaryCtrl; view: "YearSummary"; keep: true }
    Panel { parent: root; ui: root.ui.beforeGameOver_UI; view: "RetireOffer" }
    Panel { parent: root; ui: root.ui.objEnsureGameoverTab; view: "EnsureRetire" }
    Panel { parent: root; ui: root.ui.GameMenuCtrl; view: "GameMenu" }
    Panel { parent: root; ui: root.ui.help_obj; view: "CoreTextPanel" }
    Panel { parent: root; ui: root.ui.about_obj; view: "CoreTextPanel" }
    Panel { parent: root; ui: root.ui.retire_obj; view: "RetireQuestion" }
    Panel { parent: root; ui: root.ui.GameOverUIController; view: "GameOverScreen" }
    Panel { parent: root; ui: root.ui.ModEventTip; view: "MoodEventPopup" }
    Panel { parent: root; ui: root.ui.HintForScienceTreePoint; view: "TalentPointPopup" }
    // The platform services' offers of a life.
    Panel { parent: root; ui: root.ui.WatchADAddMoney; view: "WatchADAddMoney" }
    Panel { parent: root; ui: root.ui.WatchADAddMoneyNew; view: "WatchADAddMoneyNew" }
    Panel { parent: root; ui: root.ui.IndustryADAsk; view: "IndustryADAsk" }
    Panel { parent: root; ui: root.ui.GoodRefeshADAsk; view: "RefreshADAsk" }
    Panel { parent: root; ui: root.ui.FereRefeshADAsk; view: "RefreshADAsk" }
    Panel { parent: root; ui: root.ui.ModADResultTip; view: "ModADResultTip" }
    MoneyRain { parent: root; ui: root.ui.psMoneyRain6 }
    MoneyRain { parent: root; ui: root.ui.psMoneyRain6_industry }
    Panel { parent: root; ui: root.ui.GameHintCtrl.hint_UI; view: "CoreMessageBox" }
    Panel { parent: root; ui: root.ui.GameHintCtrl.hint_UI_Left; view: "CoreMessageBox" }
    Panel { parent: root; ui: root.ui.GameHintCtrl.objGoodsMsg; view: "CoreMessageBox" }
    Panel { parent: root; ui: root.ui.GameHintCtrl.objBeEngagedFail; view: "CoreMessageBox" }
    Panel { parent: root; ui: root.ui.AssetLvHint; view: "AssetLvHint" }
    Panel { parent: root; ui: root.ui.BankHint; view: "BankHint" }
    Panel { parent: root; ui: root.ui.BankRiskAsk; view: "BankRiskAsk" }
    // The ranked life and the lists.
    Panel { parent: root; ui: root.ui.QualifyPKMsg.board; view: "QualifyBoard" }
    Panel { parent: root; ui: root.ui.QualifyPKMsg.objIntrodution; view: "QualifyIntroduction" }
    Panel { parent: root; ui: root.ui.QualifyPKMsg.objEnsureRetireTab; view: "QualifyEnsureRetire" }
    Panel { parent: root; ui: root.ui.QualifyingSettlement.screen; view: "QualifySettlement" }
    Panel { parent: root; ui: root.ui.QualifyingSettlement.QualifyingSettlementLevelMsg; view: "QualifyLevelMsg" }
    Panel { parent: root; ui: root.ui.QualifyingSettlement.QualifyingSettlementRewardCtrl; view: "QualifyRewardBox" }
    Panel { parent: root; ui: root.ui.HintForScienceTreePoint_Qualify; view: "QualifyTalentPopup" }
    Panel { parent: root; ui: root.ui.DramaRanklistCtrl.window; view: "DramaRanklist" }
    Panel { parent: root; ui: root.ui.LifeRanklist.RanklistCtrl.window; view: "Ranklist" }
    // The progression's panels of a life.
    Panel { parent: root; ui: root.ui.HeirloomShow_Game; view: "HeirloomShow_Game" }
    Panel { parent: root; ui: root.ui.HeirloomHint_Game; view: "HeirloomHint_Game" }
    Panel { parent: root; ui: root.ui.HintForHeirloom4009; view: "HintForHeirloom4009" }
    Panel { parent: root; ui: root.ui.HeirloomTaste; view: "HeirloomTaste" }
    Panel { parent: root; ui: root.ui.HeirloomTaste_After; view: "HeirloomTaste_After" }
    Panel { parent: root; ui: root.ui.AchievementHint; view: "AchievementHint" }
    Panel { parent: root; ui: root.ui.FereBeginMarry; view: "TwoPartnerChoice" }
    Panel { parent: root; ui: root.ui.Fere3007ChooseSkill; view: "TwoPartnerChoice" }
    Panel { parent: root; ui: root.ui.FereEncounter; view: "FereEncounter" }
    Panel { parent: root; ui: root.ui.FereCombineTip; view: "FereCombineTip" }
    Panel { parent: root; ui: root.ui.BanquetAwardHint; view: "BanquetAwardHint" }
    Panel { parent: root; ui: root.ui.EntertainCtrl; view: "EntertainCtrl"; keep: true }
    // The banquet opens from the entertainment screen and draws above it, under the chain's messages.
    Panel { parent: root; z: 50; ui: root.ui.BanquetCtrl; view: "BanquetCtrl" }
    Panel { parent: root; ui: root.ui.FamilyCtrl.FereCtrl.FereMsg; view: "FereMsg" }
    Panel { parent: root; ui: root.ui.FamilyCtrl.FereCtrl.FereBreakUp; view: "FereBreakUp" }
    Panel { parent: root; ui: root.ui.FamilyCtrl.ChildShow.ChildBeBackAsk; view: "ChildBeBackAsk" }
    Panel { parent: root; ui: root.ui.FamilyCtrl.ChildShow.ChildChangeCharacter; view: "ChildChangeCharacter" }
    Panel { parent: root; ui: root.ui.ChildSetName; view: "ChildSetName" }
    Panel { parent: root; ui: root.ui.ChildSetJobAsk; view: "ChildSetJobAsk" }
    Panel { parent: root; ui: root.ui.ChildDelegate; view: "ChildDelegate" }
    Panel { parent: root; ui: root.ui.FereIncident; view: "FereIncident" }
    Panel { parent: root; ui: root.ui.FereAfterIncident; view: "FereAfterIncident" }
    LifeTutorial { parent: root; ui: root.ui.GuidCtrl; headerBottom: root.headerBottom; anchors.fill: parent }
}
