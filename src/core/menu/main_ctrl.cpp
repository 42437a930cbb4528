// The menu's hub: the load of the process, the init steps of every entry, and the menu's buttons.
#include "core/menu/main_ctrl.h"
#include "core/menu/menu_usable.h"
#include "core/ui/caption.h"

#include "core/hero/player.h"
#include "core/menu/main_loading.h"
#include "core/menu/main_menu_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "core/scenes/scene_loading_ctrl.h"
#include "core/summary/self_summary.h"
#include "engine/numbers.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"

namespace core {
namespace {

constexpr double kInitStepPause = 0.02;
constexpr double kCountdownStep = 1.0;
constexpr int kDramaUnlockBigLv = 3;
constexpr int kDramaUnlockFere = 3008;
constexpr const char* kDramaUnlockKey = "DramaUnlock";

// Hands out a reference to the live save, so each read through it sees the current values and
// nothing here needs refreshing when the save changes.
LocalSelfJsonData& Save() { return PlayerPrfsTools::PlayData(); }

std::string PlainNumber(double value) { return engine::FormatDouble(value); }

}  // namespace

MainCtrl::ProcessState& MainCtrl::Process() { return engine::Runtime::Current().Single<ProcessState>(); }

MainCtrl::MainCtrl(engine::Node* parent) : engine::Panel(parent, "MainCtrl") {
    instance = this;
    engine::Runtime::Current().GetPorts().awake->Keep(true);
    objClan.SetLayer(engine::layer::kPopup);
    objClan.SetModal(true);
    objAniMask.SetLayer(engine::layer::kOverlay);
    objAniMask.SetModal(true);
    const std::pair<engine::Button*, const char*> captions[] = {
        {&btnStart, "tx_ui_startLife"},   {&btnQualify, "tx_ui_qualify"},    {&btnDrama, "tx_ui_drama"},
        {&btnSignIn, "tx_ui_signIn"},     {&btnClan, "tx_ui_clan"},          {&btnAchievement, "tx_ui_achievement"},
        {&btnRanklist, "tx_ui_ranklist"}, {&btnHeirloom, "tx_ui_heirloom"},  {&btnHook, "tx_ui_hook"},
        {&btnArchive, "tx_ui_archive"},   {&btnSelfSummary, "tx_ui_career"}, {&btnMenu, "tx_ui_settings"},
        {&btnCloseClan, "tx_ui_close"},
    };
    for (const auto& [button, key] : captions) SetCaption(*button, key);
    btnStart.onClick.Add([this] {
        // A player without a name is asked for one; the naming leads on to the start of the first life.
        CheckName();
        // The result of CheckName can be ignored here: with an empty name StartLeisureMode only
        // closes the start guide, so no scene is loaded behind the naming panel.
        StartLeisureMode();
    });
    btnQualify.onClick.Add([this] { ShowQualify(); });
    btnDrama.onClick.Add([this] { OpenScenarioPicker(); });
    btnSignIn.onClick.Add([this] { ShowSignInRewardShow_7(); });
    btnClan.onClick.Add([this] { ShowClan(); });
    btnCloseClan.onClick.Add([this] {
        SoundCtrl::instance().Play(SoundType::Close);
        objClan.SetActive(false);
    });
    btnAchievement.onClick.Add([this] { ShowAchievement(); });
    btnRanklist.onClick.Add([this] { ShowRanklist(); });
    btnHeirloom.onClick.Add([this] { ShowHeirloom(); });
    btnHook.onClick.Add([this] { ShowHook(); });
    btnArchive.onClick.Add([this] { ShowArchive(); });
    btnSelfSummary.onClick.Add([this] { ShowSelfSummary(); });
    btnMenu.onClick.Add([this] { ShowMenu(); });
}

MainCtrl::~MainCtrl() = default;

// During the first load hasLoad becomes true early, while duringLoad stays true until the last
// step of StartInit, so both are tested. On later entries Load does not raise duringLoad again,
// and the tap test on the start button decides.
bool MenuIsUsable(engine::Runtime& runtime) {
    const auto* menu = MainCtrl::instance.get();
    return menu && MainCtrl::Process().hasLoad && !MainCtrl::Process().duringLoad && runtime.CanTap(menu->btnStart);
}

// On a later entry Load returns at once, but the achievement dot must still be set, because the
// new hub builds it hidden.
void MainCtrl::OnStart() {
    Load();
    CtrlAchieveRed();
}

void MainCtrl::Load() {
    auto& process = Process();
    if (process.hasLoad) return;
    process.duringLoad = true;
    RequestVersion();
    PlayerPrfsTools::GetUserData();
    PlayerPrfsTools::RefreshNewUser();
    Player::Instance().StartRecordTime();
    if (mainLoading) mainLoading->LoadData();
    Player::Instance().StartInitName();
    // Set once the steps above have been called, although the tables may still be loading;
    // duringLoad covers that remaining time and is cleared only by StartInit.
    process.hasLoad = true;
}

void MainCtrl::Init() { engine::Runtime::Current().Routines().Start(*this, StartInit(), "menu init"); }

// Thirteen steps, 0.02 s apart, so that the panels of the menu are ready one after another.
engine::Routine MainCtrl::StartInit() {
    const engine::Seconds pause{kInitStepPause};
    NameListsInit();
    HookInitRender();
    CheckAchievement();
    co_await pause;
    TalentsInit();
    co_await pause;
    TalentRedPoint();
    StoreInit();
    co_await pause;
    DiamondVideoWidgetsUpdate();
    UpdateUI();
    co_await pause;
    auto& global = Global::Instance();
    // Global outlives the menu, so marks left by an earlier visit are cleared on every entry.
    global.tag_finishRanklistNationalLoad_main = global.tag_finishRanklistLastLoad_main = false;
    global.tag_finishDRHasRewardLoad_main = global.tag_finishDRNoRewardLoad_main = Drama_Season::None;
    HeirloomPanelsInit();
    co_await pause;
    ScenarioPickerInit();
    RankedGradeInit();
    CheckGuid();
    co_await pause;
    HeirloomLotteryUpdate();
    CheckHeirloomBtnColor();
    CheckQualifyBtnColor();
    CheckDramaBtnColor();
    co_await pause;
    SceneLoadingCtrl::Instance().FinishLoading();
    GameDataController::Instance().tag_enterGame = true;
    // Ends the Loading state that LoadGameScene sets when the menu is left for a life.
    GameDataController::Instance().sceneType = SceneType::Main;
    co_await pause;
    // HookInit waits for the finished tutorial, but CheckHookOpen runs either way, since an
    // unfinished tutorial is itself a reason to light the dot.
    if (HookTutorialDone()) HookInit();
    CheckHookOpen();
    co_await pause;
    if (mainHintCtrl) mainHintCtrl->ShowHintText();
    ArchiveInit();
    co_await pause;
    DailyMissionsInit();
    co_await pause;
    if (mainLoading) mainLoading->InitOver();
    co_await pause;
    Process().duringLoad = false;
}

// A false result means the naming panel has already been opened, so callers just return and show
// no message of their own.
bool MainCtrl::CheckName() {
    if (!Save().name.empty()) return true;
    OpenNamingPanel();
    return false;
}

// Takes two calls: the first hands the text over, the second has the hints shown. Without a hint
// control the refusal is silent.
void MainCtrl::RefuseWithMessage(const std::string& text) {
    if (!mainHintCtrl) return;
    mainHintCtrl->ShowMainOtherHint(text, SoundType::PopTab, true, HintType_MainOther::Common);
    mainHintCtrl->ShowHintText();
}

// The gates run from general to specific: name, then whether the mode is hidden, then talent
// level. A hidden mode therefore never tells the player a level to reach. The level itself is
// enough: with a need of 20, level 19 gets the message and level 20 opens the panel.
void MainCtrl::ShowQualify() {
    if (!CheckName()) return;
    if (QualifyHidden()) {
        RefuseWithMessage(Util::ToLanguageText("tx_code_notOpen"));
        return;
    }
    const int need = GameDataController::Instance().qualifyUnlockLv;
    if (TalentAllLv() >= need) {
        OpenQualifyEnter();
    } else {
        RefuseWithMessage(engine::Format(Util::ToLanguageText("code_qualifyingUnlockRequire"), {std::to_string(need)}));
    }
}

void MainCtrl::ShowSignInRewardShow_7() {
    if (CheckName()) OpenSignIn();
}

void MainCtrl::ShowClan() {
    if (!CheckName()) return;
    SoundCtrl::instance().Play(SoundType::Click);
    objClan.SetActive(true);
}

void MainCtrl::ShowAchievement() {
    if (CheckName()) OpenAchievements();
}

void MainCtrl::ShowRanklist() {
    if (CheckName()) OpenRanklist();
}

// Uses the same threshold as CheckHeirloomBtnColor, which only draws the lock. The tap is refused
// here, so a change to the rule has to be made in both places.
void MainCtrl::ShowHeirloom() {
    if (!CheckName()) return;
    const int need = GameDataController::Instance().heirloomUnlockLv;
    if (TalentAllLv() < need) {
        RefuseWithMessage(
            engine::Format(Util::ToLanguageText("tx_code_unlockHeirloomRequire"), {std::to_string(need)}));
        return;
    }
    OpenHeirlooms();
}

void MainCtrl::ShowHook() {
    if (!CheckName()) return;
    const int need = GameDataController::Instance().hookUnlockLv;
    if (TalentAllLv() >= need) {
        OpenHook();
    } else {
        RefuseWithMessage(engine::Format(Util::ToLanguageText("code_tx_HookTalentNeed"), {std::to_string(need)}));
    }
}

void MainCtrl::ShowMenu() {
    if (!CheckName()) return;
    if (objMenu) objMenu->Show();
}

// Has no name check, like the career summary and the scenario picker, so a player without a name
// can open it.
void MainCtrl::ShowArchive() { OpenArchive(); }

void MainCtrl::ShowSelfSummary() {
    SoundCtrl::instance().Play(SoundType::Click);
    if (selfSummary) selfSummary->Show();
}

void MainCtrl::StartLeisureMode() {
    if (Save().name.empty()) {
        CloseStartGuide();
        return;
    }
    // The mode has to be set before the scene is loaded, because LoadGameScene does not choose one
    // itself.
    SetRankedMode(false);
    LoadGameScene();
}

void MainCtrl::LoadGameScene() {
    SoundCtrl::instance().Play(SoundType::StartGame);
    SceneLoadingCtrl::Instance().LoadScene(SceneType::Game);
    GameDataController::Instance().sceneType = SceneType::Loading;
    // Handed to the controller because the hub, and its own flag with it, does not outlive the
    // menu scene.
    GameDataController::Instance().tag_testWarm = tag_testWarm;
    CloseStartGuide();
}

void MainCtrl::UpdateUI() {
    UpdateTalentPoint();
    UpdateDiamond();
}

// Also refreshes the player's name, so a rename shows on the menu only after this or UpdateUI is
// called.
void MainCtrl::UpdateTalentPoint() {
    const auto text = PlainNumber(Save().talentPoint);
    txTalentPoint.SetText(text);
    txTalentPoint_heirloom.SetText(text);
    txName.SetText(Save().name);
}

void MainCtrl::UpdateDiamond() {
    const auto text = PlainNumber(Save().diamond);
    txDiamond.SetText(text);
    txDiamond_heirloom.SetText(text);
}

// Reads the two flags but does not clear them; call it again after either changes, or the dot
// keeps its old state.
void MainCtrl::CtrlAchieveRed() {
    const auto& global = Global::Instance();
    objRedPoint_Achieve.SetActive(global.achieve_Masket || global.achieve_Achievement);
}

void MainCtrl::CtrlHookRed(bool isShow) { objRedPoint_hook.SetActive(isShow); }

// Below the unlock level the lock shows and the dot stays off, even though the tutorial is still
// undone. From that level on, the dot is lit until the tutorial is done, and afterwards only while
// HookNeedsAttention says so.
void MainCtrl::CheckHookOpen() {
    if (TalentAllLv() < GameDataController::Instance().hookUnlockLv) {
        objRedPoint_hook.SetActive(false);
        imgHookBtnLock.SetActive(true);
        return;
    }
    imgHookBtnLock.SetActive(false);
    objRedPoint_hook.SetActive(!HookTutorialDone() || HookNeedsAttention());
}

void MainCtrl::CheckHeirloomBtnColor() {
    imgHeirloomBtnLock.SetActive(TalentAllLv() < GameDataController::Instance().heirloomUnlockLv);
}

// Exactly one of the badge and the lock is visible after this. The icons are filled only when
// open, since they are children of objQualify and would not be seen while it is off. A hidden mode
// leaves both as they were built, switched off.
void MainCtrl::CheckQualifyBtnColor() {
    if (QualifyHidden()) return;
    const bool open = TalentAllLv() >= GameDataController::Instance().qualifyUnlockLv;
    objQualify.SetActive(open);
    imgQualifyBtnLock.SetActive(!open);
    if (!open) return;
    iconBigLv.SetSprite(QualifyBigIcon());
    iconSmallLv.SetSprite(QualifySmallIcon());
}

void MainCtrl::CheckDramaBtnColor() {
    auto& store = *engine::Runtime::Current().GetPorts().prefs;
    // Once the key is stored the unlock is permanent: a later fall below tier 3 does not bring the
    // lock back, and the dot and the hint are not repeated. Lock and dot are built hidden, so
    // returning here leaves the button open.
    if (store.GetInt(kDramaUnlockKey, 0) == 1) return;
    if (QualifyBigLv() < kDramaUnlockBigLv) {
        imgDramaBtnLock.SetActive(true);
        return;
    }
    // Once per device: the scenarios open with a word from a partner.
    imgDramaBtnLock.SetActive(false);
    objRedPoint_drama.SetActive(true);
    if (mainHintCtrl) {
        mainHintCtrl->ShowFereHint(kDramaUnlockFere, Util::ToLanguageText("tx_code_dramaUnlockTip"), SoundType::PopTab,
                                   false);
        mainHintCtrl->ShowHintText();
    }
    store.SetInt(kDramaUnlockKey, 1);
}

void MainCtrl::CheckGuid() {
    if (Global::Instance().tag_talentGuid) TalentGuide();
    if (Save().tag_FirstTimeIn) {
        StartGuide();
        btnQualify.SetInteractable(false);
    }
}

// Passes every tier its group's total on each entry, without filtering by threshold or by what is
// already earned; that is left to CareerAchievement. For example, cumulationMoney goes to ids 2001
// to 2005 and cumulationReputation to 2006 to 2010.
void MainCtrl::CheckAchievement() {
    const auto& save = Save();
    // Five tiers of one career total each.
    const std::pair<int, double> groups[] = {
        {2001, save.cumulationMoney}, {2006, save.cumulationReputation}, {2011, save.cumulationMeetFere},
        {2016, save.collectSalina},   {2021, save.sealEearning},         {2026, save.expandRoom},
        {2031, save.buildUpIndustry}, {2036, save.industryBrokeDown},    {2041, save.upGradeHouse},
        {2046, save.fereIncident},
    };
    // Must match the spacing of the first ids above. With 6, the money group would also reach 2006
    // and pass it the wrong total.
    constexpr int kTiers = 5;
    for (const auto& [first, value] : groups)
        for (int id = first; id < first + kTiers; ++id) CareerAchievement(id, value);
}

// Never ends by itself, so whoever starts it must keep the id to stop it; two running at once
// would count down twice as fast. From 2 it shows 2, 1 and 0 a second apart, then goes on showing
// 0.
engine::Routine MainCtrl::UpdateHeirloomFreeTime() {
    while (true) {
        surplusHeirloomFreeTime = std::max(surplusHeirloomFreeTime, 0.0f);
        HeirloomFreeTimeShow(surplusHeirloomFreeTime);
        // The exact float comparison is sound because the clamp above stores 0 itself: 0.5 becomes
        // -0.5 and then 0. The flag limits the refresh to one per arming; without it the lottery
        // would be updated every second at zero.
        if (surplusHeirloomFreeTime == 0 && tag_allowResetHeirloomFreeTime) {
            tag_allowResetHeirloomFreeTime = false;
            HeirloomLotteryUpdate();
        }
        // Subtracted before the wait, so a value set by other code during that second is shown in
        // full on the next round.
        surplusHeirloomFreeTime -= 1;
        co_await engine::Seconds{kCountdownStep};
    }
}

// Arms the countdown's one refresh again first, so that the next time it reaches zero the lottery
// is updated once more.
void MainCtrl::RefreshAfterDailyReset() {
    tag_allowResetHeirloomFreeTime = true;
    DiamondVideoWidgetsUpdate();
    HeirloomLotteryUpdate();
    DailyMissionUpdate();
}

std::string MainCtrl::GetGuestId() { return GameDataController::Instance().GetGuestId(); }

}  // namespace core
