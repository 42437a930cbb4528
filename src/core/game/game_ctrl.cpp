// The hub of a life: its creation, the begin-game routine and the life screen's figures.
#include "core/game/game_ctrl.h"
#include "core/ui/caption.h"

#include "core/ending/game_over_ui_controller.h"
#include "core/game/game_sys_btn_ctrl.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "core/scenes/scene_loading_ctrl.h"
#include "core/summary/msg_summary_ctrl.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "foundation/format/common_tools_text.h"
#include "foundation/format/num_conver_fun_tool.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"

namespace core {
namespace {

// Also the length of each half of the mood gauge, since each slider shows the distance from this
// middle.
constexpr int kMoodMiddle = 50;
constexpr const char* kMoneyChangeClip = "moneyChange";
/// The countdown to the next warm life is drawn from 3 to 6.
constexpr int kWarmCountdownMin = 3, kWarmCountdownEnd = 7;

bool FirstPlay() { return PlayerPrfsTools::PlayData().tag_FirstTimeIn; }

}  // namespace

GameCtrl::GameCtrl(engine::Node* parent) : engine::Panel(parent, "GameCtrl") {
    instance = this;
    objDramaIntrodution.SetModal(true);
    m_Player = &Player::Instance();
    for (auto* slider : {&sdMood_red, &sdMood_blue}) {
        slider->SetRange(0, kMoodMiddle);
        slider->SetInteractable(false);
    }
    SetCaption(btnNextYear, "tx_ui_nextYear");
    SetCaption(btnSummary, "tx_ui_lastYearAccounts");
    SetCaption(btnMenu, "tx_ui_menu");
    SetCaption(btnCloseIntrduce, "tx_ui_beginLife");
    SetCaption(objBBCBtn, "tx_ui_businessPanel");
    SetCaption(objBtnQualifyPKMsg, "tx_ui_rivals");
    btnNextYear.onClick.Add([this] { OnClickNextYear(); });
    // The introduction is modal: the life begins when the player closes it.
    intrduce_Obj.SetLayer(engine::layer::kPopup);
    intrduce_Obj.SetModal(true);
    btnCloseIntrduce.onClick.Add([this] { CloseIntroduce(); });
    objBBCBtn.onClick.Add([this] { SwitchSysBtn(); });
    btnSummary.onClick.Add([this] {
        if (msgSummaryCtrl) msgSummaryCtrl->OnClickShow();
    });
    // Asks for OnUpdate, which draws nothing until step 8 sets isGameStart.
    WantUpdates();
}

GameCtrl::~GameCtrl() = default;

void GameCtrl::Init() {
    SoundCtrl::instance().PlayGameBg(true);
    ShareInit();
    if (m_GameOverUIController) m_GameOverUIController->Init();
    if (m_SysBtnCtrl) m_SysBtnCtrl->RefeshSysBtn(sysBtnState);
    // The routine waits a frame before its first step, so the two calls below run ahead of step 1.
    OnClickBeginGame(true);
    ShowGoodsTip(false);
    DailyMissionsLifeInit();
}

// Returns at once, with the life not yet begun; the figures are ready only after step 8 and the
// screen opens in step 9.
void GameCtrl::OnClickBeginGame(bool ifUseScienceTree) {
    engine::Runtime::Current().Routines().Start(*this, BeginGame(ifUseScienceTree), "begin game");
}

// The life starts in nine steps, one frame apart, so that each feature finds the ones before it done.
engine::Routine GameCtrl::BeginGame(bool ifUseScienceTree) {
    co_await engine::NextFrame{};
    BeginStep1_ClearAndScenario();
    co_await engine::EndOfFrame{};
    BeginStep2_RunState();
    co_await engine::EndOfFrame{};
    BeginStep3_Hero();
    co_await engine::EndOfFrame{};
    BeginStep4_Estates();
    co_await engine::EndOfFrame{};
    BeginStep5_Markets();
    co_await engine::EndOfFrame{};
    PoetryInit();
    co_await engine::EndOfFrame{};
    BanquetsInit();
    co_await engine::EndOfFrame{};
    BeginStep8_SkillsAndFigures(ifUseScienceTree);
    co_await engine::EndOfFrame{};
    BeginStep9_Open();
}

void GameCtrl::BeginStep1_ClearAndScenario() {
    ifChosead = openBBC = showBBC = canshowBBC = false;
    // Must come before the save on the next line, which stores the countdown that this call moves.
    DecideWarmLife();
    PlayerPrfsTools::SaveUserData(PlayerPrfsTools::PlayData());
    ScenarioInit();
    ScenarioBeforeGameInit();
    DoShowBBC();
    ResetBanquetLevelUpHint();
    showChallenge = false;
    auto& global = Global::Instance();
    global.tag_finishRanklistNationalLoad_game = global.tag_finishRanklistLastLoad_game = false;
    global.tag_finishDRHasRewardLoad_game = global.tag_finishDRNoRewardLoad_game = Drama_Season::None;
    ResetAgeMarks();
    ShowHero();
}

// Example with a frontier of 10 and the countdown at 0: the life that starts at a count of 9
// draws, say, 4. Counts 10 to 13 bring it down to 0 without being warm, and count 14 finds the 0,
// is warm and draws anew.
void GameCtrl::DecideWarmLife() {
    auto& run = GameDataController::Instance();
    auto& save = PlayerPrfsTools::PlayData();
    const double lives = save.allRound;
    // Decided before the countdown moves below, because the life that finds it at 0 is the warm
    // one. The test flag forces a warm life but leaves the countdown to run as usual.
    run.tag_warm = run.tag_testWarm || (lives >= run.warmFrontier && save.warmCal == 0);
    // Drawing starts one life ahead of the frontier, so the first frontier life normally finds a
    // countdown already running.
    if (lives < run.warmFrontier - 1) return;
    if (save.warmCal != 0) {
        --save.warmCal;
    } else {
        save.warmCal = engine::Runtime::Current().Rng().Range(kWarmCountdownMin, kWarmCountdownEnd);
    }
}

void GameCtrl::ResetAgeMarks() {
    imgKeepAgeNextyear.SetSprite(spNextYear);
    normal_age_Obj.SetActive(true);
    keep_age_Obj.SetActive(false);
}

void GameCtrl::ShowHero() {
    // The hero is of the sex opposite to the partners that the life offers.
    const bool heroine = PlayerPrfsTools::PlayData().fereSex == Sex::Male;
    imgHero.SetSprite(heroine ? "people/hero_female_portrait" : "people/hero_male_portrait");
    // The hero is initialised only in step 3, so this is a first choice of backdrop; UpdateHud
    // chooses again each frame once the life runs.
    UpdateScene(m_Player->GetTotalMoney());
}

void GameCtrl::BeginStep2_RunState() {
    GameDataController::Instance().init_game();
    ChildrenPanelInit();
    ArmyInit();
    MoodEventsInit();
}

void GameCtrl::BeginStep3_Hero() {
    EquippedHeirloomsInit();
    HeirloomTrialCheck();
    GoodsBuyInit();
    WarehouseViewEmpty();
    m_Player->Init();
}

void GameCtrl::BeginStep4_Estates() {
    IndustriesInit();
    if (FirstPlay()) HideIndustryVideoButton();
    HousesInit();
    HeirloomPanelInit();
}

void GameCtrl::BeginStep5_Markets() {
    MarketFirstRoll();
    WarehouseViewUpdate();
    EntertainmentInit();
    YearlyEventsInit();
    BankInit();
}

void GameCtrl::BeginStep8_SkillsAndFigures(bool ifUseScienceTree) {
    ContinuousHeirloomSkills();
    yera_UI.SetText(std::to_string(GameDataController::Instance().year));
    if (ifUseScienceTree) TalentsAct();
    // Read after the talents have acted, so that a retirement age they change is the one on the
    // label.
    maxYera_UI.SetText(std::to_string(m_Player->year_Max.Get()));
    m_Player->RecordByTotalMoney();
    // Takes the start cash as the last seen amount; otherwise the first HUD frame could take it
    // for a gain and play the money clip.
    current_Money = m_Player->money;
    UpdateUI_AssetLv();
    CheckBBC();
    if (RankedLife()) {
        // Follows UpdateUI_AssetLv, so the asset badge's button ends up hidden in a ranked life.
        InitQualifyUI();
        RankedLifeSetUp();
    }
    // From here on OnUpdate draws the HUD, so the figures above have to be settled first.
    Global::Instance().isGameStart = true;
}

void GameCtrl::BeginStep9_Open() {
    SaltMinesInit();
    if (msgSummaryCtrl) msgSummaryCtrl->AddMsg();
    // The loading screen ends only now, after the eight earlier steps and the first summary
    // message.
    SceneLoadingCtrl::Instance().FinishLoading();
    // A ranked life that is hidden opens like a normal one, with the tutorial or the introduction.
    if (!RankedLife() || RankedHidden()) {
        CheckNoviceGuid();
    } else {
        RankedMatchShow();
        // CheckNoviceGuid sets this flag on both of its paths; this path skips that call and so
        // has to clear it here.
        Global::Instance().tag_firstRound = false;
    }
    // The season's start values come last, so that a scenario overrides the normal start.
    ScenarioAfterGameInit();
    GameDataController::Instance().sceneType = SceneType::Game;
}

void GameCtrl::CheckNoviceGuid() {
    auto& global = Global::Instance();
    if (FirstPlay()) {
        ContinueTutorial();
        if (hintCtrl) hintCtrl->checkGuid = true;
        global.tag_firstRound = true;
    } else {
        // The start money is said as this life has it, talents and heirlooms included.
        txIntrduce.SetText(
            engine::Format(Util::ToLanguageText("tx_ui_introduce"),
                           {PlayerPrfsTools::PlayData().name, NumConverFunTool::UnitConverMOB(m_Player->money)}));
        intrduce_Obj.SetActive(true);
        global.tag_firstRound = false;
    }
}

void GameCtrl::CloseIntroduce() {
    SoundCtrl::instance().Play(SoundType::Close);
    // In the first play the button only moves the tutorial on; the panel is not hidden here and no
    // hint text is started.
    if (FirstPlay()) {
        ContinueTutorial();
        return;
    }
    intrduce_Obj.SetActive(false);
    // Hints wait until the introduction is gone, since it is modal and would stand over them.
    if (hintCtrl) hintCtrl->ShowHintText();
}

void GameCtrl::InitQualifyUI() {
    objBtnQualifyPKMsg.SetActive(true);
    objBtnAssetLv.SetActive(false);
}

// UpdateHud does not touch these two labels, so code that changes the year or the retirement age
// must call this to show it.
void GameCtrl::UpdateUI_Age() {
    yera_UI.SetText(std::to_string(GameDataController::Instance().year));
    maxYera_UI.SetText(std::to_string(m_Player->year_Max.Get()));
}

void GameCtrl::OnUpdate(double) {
    if (Global::Instance().isGameStart) UpdateHud();
}

// Both limits belong to the richer scene: 999,999 is poor, 1,000,000 well off and 100,000,000
// rich. The total counts, not the cash alone.
void GameCtrl::UpdateScene(double totalAssets) {
    constexpr double kWellOff = 1e6, kRich = 1e8;
    imgScene.SetSprite(totalAssets >= kRich      ? "scenes/life_rich"
                       : totalAssets >= kWellOff ? "scenes/life_middle"
                                                 : "scenes/life_poor");
}

// Reads the hero's figures afresh each frame, so features may change money, mood or reputation
// without telling the screen.
void GameCtrl::UpdateHud() {
    const double cash = m_Player->money;
    money_UI.SetText(CommonTools::NumToChinese(cash));
    // Only a rise since the last frame plays the clip: going from 100 to 150 plays it once, and a
    // fall or an unchanged amount does not.
    if (cash > current_Money && m_moneyChangeAni.IsShown()) m_moneyChangeAni.Play(kMoneyChangeClip);
    // Stored after the comparison and on every frame, so that a later gain is measured from the
    // newest amount, also after spending.
    current_Money = cash;
    const double total = m_Player->GetTotalMoney();
    totalMoney_UI.SetText(CommonTools::NumToChinese(total));
    UpdateScene(total);
    // A two-sided gauge: blue below the middle, red above it.
    const int mood = m_Player->mood;
    // Exactly one half shows at a time, and the middle itself counts as blue.
    sdMood_red.SetActive(mood > kMoodMiddle);
    sdMood_blue.SetActive(mood <= kMoodMiddle);
    if (mood > kMoodMiddle) {
        // A mood of 70 fills red to 20, while 30 fills blue to 20 and 50 leaves blue empty. The
        // value is set without notifying, since this is a display and not player input.
        sdMood_red.SetValueWithoutNotify(static_cast<float>(mood - kMoodMiddle));
    } else {
        sdMood_blue.SetValueWithoutNotify(static_cast<float>(kMoodMiddle - mood));
    }
    txMoodHint.SetText(MoodBandHint(mood));
    reputation_UI.SetText(std::to_string(m_Player->GetReputation()));
}

}  // namespace core
