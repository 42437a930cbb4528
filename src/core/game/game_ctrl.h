// The hub of one life, the "Game" scene. Its fields point to every in-game controller, so that features
// reach each other through it (in .cpp files only); it runs the begin-game routine, the year turn,
// retirement and game over, and draws the life screen's figures each frame.
//
// The calls it makes into other features are members listed under "Steps into other features"; each
// does nothing while its controller is absent, and their bodies live in core/links/, one file per
// feature, so that a feature that lands fills in its own file.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/hero/mood_amounts.h"
#include "core/shared_enums.h"
#include "engine/callback_list.h"
#include "engine/clip.h"
#include "engine/routine.h"
#include "engine/widgets.h"
#include "foundation/language/replace.h"

namespace economy {
class GoodsShop;
class GoodsPack;
class GoodsBuy;
class GoodsSeal;
class IndustryCtrl;
class HouseCtrl;
class BankCtrl;
}  // namespace economy
namespace family {
class ChildEntity;
class FamilyCtrl;
class FereCtrl;
class ChildCtrl;
class ChildShow;
class ChildSetJobAsk;
class ChildDelegate;
class DateCtrl;
class EntertainCtrl;
class FereIncident;
class MoodEventCtrl;
class FereBeginMarry;
class BanquetCtrl;
}  // namespace family
namespace events {
class BBCController;
class BBC_SalinaCtrl;
class DailyEventCtrl;
class ArmyCtrl;
class PoetryCtrl;
class DramaCtrl;
class ChallengeCtrl;
class HintForScienceTreePoint_Drama;
}  // namespace events
namespace progression {
class HeirloomShow_Game;
class HeirloomEntity;
}  // namespace progression
namespace online {
class QualifyPKMsg;
class QualifyingSettlement;
class QualifyingSettlementLevelMsg;
class HintForScienceTreePoint_Qualify;
class DramaRanklistCtrl;
}  // namespace online
namespace services {
class ShareCtrl;
}
class GuidCtrl;
class TabCtrl_Normal;

namespace core {

class Player;
class GameHintCtrl;
class MsgSummaryCtrl;
class HintForScienceTreePoint;
class GameOverUIController;
class GameSysBtnCtrl;
class GameMenuCtrl;
class BeforeGameOver;
class EnsureGameOver;
class ModEventTip;
struct MsgSummaryItem_Heirloom;

/// How an image is drawn: as it is, greyed out, or as a silhouette.
enum class Material { Normal, Gray, Silhouette };

class GameCtrl : public engine::Panel {
public:
    explicit GameCtrl(engine::Node* parent);
    ~GameCtrl() override;

    /// The hub of the running life; null outside the "Game" scene.
    static inline engine::Ref<GameCtrl> instance;

    // --- Controllers of the life (set when the scene is built) ----------------------------------------------
    economy::GoodsShop* goodsShop = nullptr;
    economy::GoodsPack* goodsPack = nullptr;
    economy::GoodsBuy* goodsBuy = nullptr;
    economy::GoodsSeal* goodsSeal = nullptr;
    economy::IndustryCtrl* industryCtrl = nullptr;
    economy::HouseCtrl* houseCtrl = nullptr;
    economy::BankCtrl* bankCtrl = nullptr;
    /// The market and the warehouse view again, under the names some features use.
    economy::GoodsShop* m_shop = nullptr;
    economy::GoodsPack* m_PackController = nullptr;
    family::FamilyCtrl* familyCtrl = nullptr;
    family::FereCtrl* fereCtrl = nullptr;
    family::ChildCtrl* childCtrl = nullptr;
    family::ChildShow* childShow = nullptr;
    family::ChildSetJobAsk* childSetJobAsk = nullptr;
    family::ChildDelegate* childDelegate = nullptr;
    family::DateCtrl* dateCtrl = nullptr;
    family::EntertainCtrl* entertainCtrl = nullptr;
    family::FereIncident* fereIncident = nullptr;
    family::MoodEventCtrl* moodEventCtrl = nullptr;
    family::FereBeginMarry* fereBeginMarry = nullptr;
    family::BanquetCtrl* m_BanquetCtrl = nullptr;
    progression::HeirloomShow_Game* heirloomShow_Game = nullptr;
    events::BBCController* bbc_Ctrl = nullptr;
    events::BBC_SalinaCtrl* bbc_salinaCtrl = nullptr;
    events::DailyEventCtrl* dailyEventCtrl = nullptr;
    events::ArmyCtrl* armyCtrl = nullptr;
    events::PoetryCtrl* m_PoetryCtrl = nullptr;
    events::DramaCtrl* dramaCtrl = nullptr;
    events::ChallengeCtrl* challengeCtrl = nullptr;
    events::HintForScienceTreePoint_Drama* hintForScienceTreePoint_drama = nullptr;
    online::QualifyPKMsg* qualifyPKMsg = nullptr;
    online::QualifyingSettlement* qualifyingSettlement = nullptr;
    online::QualifyingSettlementLevelMsg* qualifyingSettlementLevelMsg = nullptr;
    online::HintForScienceTreePoint_Qualify* hintForScienceTreePoint_quailty = nullptr;
    online::DramaRanklistCtrl* dramaRanklistCtrl = nullptr;
    services::ShareCtrl* m_ShareCtrl = nullptr;
    ::GuidCtrl* m_GuidCtrl = nullptr;
    /// The normal bar's tab group.
    ::TabCtrl_Normal* m_systemController = nullptr;
    GameHintCtrl* hintCtrl = nullptr;
    MsgSummaryCtrl* msgSummaryCtrl = nullptr;
    HintForScienceTreePoint* hintForScienceTreePoint = nullptr;
    GameOverUIController* m_GameOverUIController = nullptr;
    GameSysBtnCtrl* m_SysBtnCtrl = nullptr;
    GameMenuCtrl* m_GameMenuCtrl = nullptr;
    BeforeGameOver* beforeGameOver_UI = nullptr;
    EnsureGameOver* objEnsureGameoverTab = nullptr;
    Player* m_Player = nullptr;

    // --- The life screen -------------------------------------------------------------------------------------------
    /// The painted scene shows how the hero lives: poor, well off or rich.
    engine::Image imgScene{this, "imgScene"};
    engine::Image imgHero{this, "imgHero"};
    TextReplace tx_ui_cash{this, "tx_ui_cash"};
    TextReplace tx_ui_totalAssets{this, "tx_ui_totalAssets"};
    TextReplace tx_ui_reputation{this, "tx_ui_reputation"};
    TextReplace tx_ui_age{this, "tx_ui_age"};
    TextReplace tx_ui_retireAge{this, "tx_ui_retireAge"};
    TextReplace tx_ui_mood{this, "tx_ui_mood"};
    engine::Label money_UI{this, "money_UI"};
    engine::Label totalMoney_UI{this, "totalMoney_UI"};
    engine::Label yera_UI{this, "yera_UI"};
    engine::Label maxYera_UI{this, "maxYera_UI"};
    engine::Label reputation_UI{this, "reputation_UI"};
    engine::Slider sdMood_red{this, "sdMood_red"};
    engine::Slider sdMood_blue{this, "sdMood_blue"};
    /// What the mood's band may bring this year, read from the mood table: a collapse when low, a
    /// costly spree when high.
    engine::Label txMoodHint{this, "txMoodHint"};
    engine::Button btnNextYear{this, "btnNextYear"};
    engine::Button btnSummary{this, "btnSummary"};
    engine::Button btnMenu{this, "btnMenu"};
    engine::Animator m_moneyChangeAni{this, "m_moneyChangeAni"};
    /// The asset badge and its button; in a ranked life the rival board's button shows instead.
    engine::Button objBtnAssetLv{this, "objBtnAssetLv"};
    engine::Image imgAssetLv{&objBtnAssetLv, "imgAssetLv"};
    engine::Animator amtAssetLv{&objBtnAssetLv, "amtAssetLv"};
    std::array<std::string, 7> spAssetLv{"badges/asset_0", "badges/asset_1", "badges/asset_2", "badges/asset_3",
                                         "badges/asset_4", "badges/asset_5", "badges/asset_6"};
    engine::Button objBtnQualifyPKMsg{this, "objBtnQualifyPKMsg", false};
    /// Keep-age marks on the next-year button.
    engine::Panel objKeepAgeNextyear{this, "objKeepAgeNextyear", false};
    engine::Image imgKeepAgeNextyear{&btnNextYear, "imgKeepAgeNextyear"};
    engine::Panel normal_age_Obj{&btnNextYear, "normal_age_Obj"};
    engine::Panel keep_age_Obj{&btnNextYear, "keep_age_Obj", false};
    std::string spNextYear = "ui/next_year";
    std::string spKeepYear = "ui/keep_age";
    /// The business-panel button: entry 0 the locked look, entry 1 the open one.
    engine::Button objBBCBtn{this, "objBBCBtn"};
    engine::Image objBBCImg{&objBBCBtn, "objBBCImg"};
    engine::Panel objBBCRed{&objBBCBtn, "objBBCRed", false};
    engine::Panel objBBCLeft{this, "objBBCLeft", false};
    std::array<std::string, 2> bbc_SpritesList{"ui/padlock", "ui/seal_stamp"};
    std::array<std::string, 2> bbc_SpritesList_male{"ui/padlock", "ui/seal_stamp"};
    engine::Panel objGoodsRed{this, "objGoodsRed", false};
    engine::Panel notAD_Obj{this, "notAD_Obj", false};
    /// The introduction that opens a normal life outside the tutorial.
    engine::Panel intrduce_Obj{this, "intrduce_Obj", false};
    engine::Label txIntrduce{&intrduce_Obj, "txIntrduce"};
    engine::Button btnCloseIntrduce{&intrduce_Obj, "btnCloseIntrduce"};
    /// The scenario introduction (its text and close belong to the scenarios).
    engine::Panel objDramaIntrodution{this, "objDramaIntrodution", false};
    engine::Label txDramaIntrodution{&objDramaIntrodution, "txDramaIntrodution"};
    Material mt_gray = Material::Gray;

    // --- The life's state
    // ---------------------------------------------------------------------------------------------
    bool ifChosead = false;
    bool openBBC = false;
    bool showBBC = false;
    bool canshowBBC = false;
    bool showChallenge = false;
    bool tag_assetLv1Show1 = true, tag_assetLv1Show2 = true, tag_assetLv1Show3 = true;
    int assetLvFormerIndex = 0;
    double current_Money = 0;
    bool tag_sureADTab = false;
    bool tag_sureRetire = false;
    bool tag_keepAge = false;
    SysBtnState sysBtnState = SysBtnState::NormalGame;
    bool isCanShowChallengeHint = true;
    /// Yearly partner callbacks: skills with a yearly effect add theirs at marriage and remove it at divorce.
    /// The year turn runs those present when it begins, in the order added.
    engine::CallbackList<> ExtraAppointmentEventForEveryYear;

    // --- Start of a life --------------------------------------------------------------------------------------------
    /// Called by the scene switcher once the hub exists.
    void Init();
    void OnClickBeginGame(bool ifUseScienceTree);

    // --- The year
    // -------------------------------------------------------------------------------------------------------
    /// The next-year button: one year of every feature, or retirement at the retirement age.
    void OnClickNextYear();
    void ShowGoodsTip(bool ifShow);
    void CheckBBC();
    void DoShowBBC();
    /// The asset level badge (rules of the economy).
    void UpdateUI_AssetLv();
    void UpdateUI_Age();
    bool IsShwoChallengeHint();
    void SetCanShowChallengeHint();
    void CheckNoviceGuid();
    void CloseIntroduce();
    void CheckClassmatesReunion();
    static std::string RecognizeMoney(double money);
    void InitQualifyUI();

    // --- Retirement and the end of a life ---------------------------------------------------------------------------
    void GameOver();
    void AheadRetired();
    void HasAD();
    void NotAD();
    void DelayRetired();
    /// Skips the reset of the hero: bound by nothing.
    void LoadMainScene();

    // --- System buttons
    // -------------------------------------------------------------------------------------------------
    void SwitchSysBtn();
    void ChangeSysBtnState();
    void NotOpen();

    // --- Steps into other features (bodies in core/links/)
    // ------------------------------------------------------------- Begin-game steps.
    void ScenarioInit();
    void ScenarioBeforeGameInit();
    void ScenarioAfterGameInit();
    void ResetBanquetLevelUpHint();
    void ChildrenPanelInit();
    void ArmyInit();
    void MoodEventsInit();
    void EquippedHeirloomsInit();
    void HeirloomTrialCheck();
    void GoodsBuyInit();
    void WarehouseViewEmpty();
    void IndustriesInit();
    void HideIndustryVideoButton();
    void HousesInit();
    void HeirloomPanelInit();
    void MarketFirstRoll();
    void WarehouseViewUpdate();
    void EntertainmentInit();
    void YearlyEventsInit();
    void BankInit();
    void PoetryInit();
    void BanquetsInit();
    void ContinuousHeirloomSkills();
    void TalentsAct();
    void RankedLifeSetUp();
    void SaltMinesInit();
    void RankedMatchShow();
    void DailyMissionsLifeInit();
    void GameOverPanelInit();
    void ShareInit();
    // Year-turn steps.
    void TutorialMarketStep();
    void ScenarioYearHooks();
    /// The family's flags of the year: the banquet's level-up hint, the bet's rate-up mark.
    void ResetFeatureYearFlags();
    /// The video offers' flags of the year: the cash gift's and the industry video's.
    void ResetVideoOffersForTheYear();
    void FireHeirloomSkill(int skillId);
    void MoodEvents();
    void ChildrenYear();
    void HouseSkillsYear();
    void MarketReroll();
    void IndustriesYear();
    void SaltMineIncome();
    void BankYear();
    void ArmyYear();
    void SaltMinesNextYear();
    void ChildUpkeep();
    void YearlyRandomEvent();
    void PartnerIncidents();
    void YearAchievements();
    void RankedRivalsYear();
    /// Whether the current scenario bans the year's mood steps.
    bool MoodBannedByScenario() const;
    /// Whether the current scenario goes straight to the game-over confirmation at the retirement age.
    bool ScenarioGameOverDirectly() const;
    bool ScenarioBansChallenge() const;
    bool ScenarioBansBusinessPanel() const;
    /// Total assets from which the end-of-life challenge is offered (achievement 1013's target).
    std::optional<double> ChallengeTarget() const;
    /// In a ranked life: whether every rival has retired (the first call shows their board).
    bool RankedRivalsAllRetired();
    void RankedPlayedFullGame();
    bool RankedLife() const;
    bool RankedHidden() const;
    /// A ranked life starts with its tier's rival cash.
    std::optional<double> RankedStartingCash() const;
    void ContinueTutorial();
    bool ChallengePlaying() const;
    bool WarehousePanelOpen() const;
    void WarehouseViewRebuild();
    double SaltMinesValue() const;
    double HousesValue() const;
    double BankBuildCost() const;
    /// The line under the mood gauge for `mood`: the chance and cost of the band's special event.
    std::string MoodBandHint(int mood) const;
    /// The mood amounts of this life's mood-event controller, or their defaults.
    const MoodAmounts& MoodAmountsOfLife() const;
    /// The banquet's part of a reputation change.
    void BanquetReputationChanged();
    bool ScenarioIgnoresAchievements() const;
    /// The `value` of an achievement's table row, when the table has it.
    std::optional<double> AchievementValue(int id) const;
    void DailyMissionExecute(int id, double value, bool isSetValue);
    /// In a scenario life: its result screen, left early or at retirement.
    void ScenarioRanklist(bool leaveEarly);
    bool ScenarioBansIndustries() const;
    /// Declining the extra years: the end-of-life challenge when it is due, else the confirmation.
    void TryChallengeOffer();
    void TutorialShowMaskMessage();
    void HideFamilyPanel();
    /// Opens the family panel as its own button does; false when the life has none.
    bool OpenFamilyPanel();
    /// Opens the pastimes screen as the life screen's pastimes tab does, with its scenario and mood gates.
    void OpenEntertainment();
    /// Free goods of this life's market into the warehouse, as many as fit.
    void GiveGoodsFree(int goodID, int count, bool ifShowHint);
    std::string GoodsName(int goodID) const;
    void WarehouseCountUpdate();
    void DatingEmptyRollRateUpdate(float rollNullFereRate);
    /// After the high-mood event: partner 2005 may appear.
    void HighMoodPartnerCheck();
    std::string ChildName(family::ChildEntity& child) const;
    bool ChildIsMale(family::ChildEntity& child) const;
    int ChildCount() const;
    /// The paid partner rolls of this life.
    double PartnerRollCount() const;
    void FillHeirloomRow(MsgSummaryItem_Heirloom& row, progression::HeirloomEntity& heirloom);
    // The end of a life.
    void ChildEvaluationTableInit();
    /// The life story's lines about the spouses, "" for none.
    std::string SpouseLines() const;
    /// The life story's sentence about the children: a text key, and the child it names.
    struct ChildEvaluationText {
        std::string textKey;
        std::optional<std::string> childName;
    };
    std::optional<ChildEvaluationText> ChildEvaluation() const;
    /// The current house's name, "" without a house.
    std::string CurrentHouseName() const;
    void Achievement1005();
    /// One row under `container` for each achievement reached in this life.
    void AddAchievementRows(engine::Panel& container, std::vector<std::unique_ptr<engine::Node>>& rows);
    void RankedSettlementOpen();
    void RankedSettlementHeartBeat();
    /// The talent-point multiplier of the player's finishing place in a ranked life.
    std::optional<float> RankedTalentMul() const;
    void RankedPointsWon(std::int32_t points);
    void SendHeartBeat();
    /// Reports the finished life to the game server.
    void ReportLife(const std::string& openid, const std::string& name, int age, std::int64_t money, int curIntegral);
    void ShareEndScreen();
    /// The five-more-years video; when none can be shown the offer comes back.
    void ShowRetireVideo(BeforeGameOver& offer);
    void ShowAvoidVideo();
    void ShowDoubleTalentVideo();

    void OnUpdate(double deltaTime) override;

private:
    engine::Routine BeginGame(bool ifUseScienceTree);
    // The begin-game steps.
    void BeginStep1_ClearAndScenario();
    void BeginStep2_RunState();
    void BeginStep3_Hero();
    void BeginStep4_Estates();
    void BeginStep5_Markets();
    void BeginStep8_SkillsAndFigures(bool ifUseScienceTree);
    void BeginStep9_Open();
    void DecideWarmLife();
    void ResetAgeMarks();
    // The year turn.
    void RunNormalYear(int retirementAge);
    void ReachRetirementAge();
    void PassRetirementAge(int retirementAge);
    void ResetPerYearFlags();
    void YearEndMood();
    void EndLife();
    // The HUD.
    void UpdateHud();
    void ShowHero();
    void UpdateScene(double totalAssets);

    bool m_lifeEnded = false;
};

}  // namespace core
