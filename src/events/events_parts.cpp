// Where the life events meet the hubs: their controllers in the two scenes, their steps of the table
// loader, and the hub members through which the life and the menu call them.
#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/links/links.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/retire/ensure_game_over.h"
#include "core/scenes/game_scene.h"
#include "core/scenes/main_scene.h"
#include "events/army/army_ctrl.h"
#include "events/common/events_context.h"
#include "events/poetry/poetry_ctrl.h"
#include "events/salt_mines/bbc_controller.h"
#include "events/salt_mines/salina_statics.h"
#include "events/scenarios/drama_ctrl.h"
#include "events/scenarios/drama_show_main.h"
#include "events/yearly_event/challenge_ctrl.h"
#include "events/yearly_event/daily_event_ctrl.h"
#include "foundation/loading/file_ctrl.h"
#include "foundation/tabs/tab_gates.h"

namespace core {

namespace links {

// Creates the event controllers in the game scene and stores their addresses in the hub and the
// hint controller, through which the methods below reach them. Order matters where one part takes
// another: the poetry page comes before its entry button, and the challenge before its offer.
void AddEventsGameParts(GameScene& scene) {
    GameCtrl& hub = scene.hub;
    GameHintCtrl& hints = scene.hints;
    auto& drama = scene.Add<events::DramaCtrl>(&scene);
    hub.dramaCtrl = &drama;
    // Points at a member of the scenario controller and so lives exactly as long as it does.
    hub.hintForScienceTreePoint_drama = &drama.hintForScienceTreePoint_Drama;
    auto& daily = scene.Add<events::DailyEventCtrl>(&scene);
    hub.dailyEventCtrl = &daily;
    auto& business = scene.Add<events::BBCController>(&scene);
    hub.bbc_Ctrl = &business;
    // The salt mine controller is a member of the business controller, not a scene part of its
    // own, so both hub pointers share one lifetime.
    hub.bbc_salinaCtrl = &business.m_SalinaCtrl;
    auto& army = scene.Add<events::ArmyCtrl>(&scene);
    hub.armyCtrl = &army;
    auto& poetry = scene.Add<events::PoetryCtrl>(&scene);
    hub.m_PoetryCtrl = &poetry;
    scene.Add<events::PoetryEntry>(&scene, poetry);
    auto& challenge = scene.Add<events::ChallengeCtrl>(&scene);
    hub.challengeCtrl = &challenge;
    auto& offer = scene.Add<events::ChallengeHint>(&scene);
    // The links run in two directions: the offer knows the challenge it would start from, while
    // the challenge knows the panel for its end, set below.
    offer.m_ChallengeCtrl = &challenge;
    hints.m_ChallengeHint = &offer;
    auto& over = scene.Add<events::ChallengeOverHint>(&scene);
    challenge.m_OverHint = &over;
    auto& result = scene.Add<events::ArmyFightResultHint>(&scene);
    hints.armyFightResultHint = &result;
    auto& tip = scene.Add<events::BBCTip>(&scene);
    hints.m_BBCTip = &tip;
    // The army tab of the business bar asks the scenario whether the army is closed.
    TabGates::Instance().armyBanned = [] { return events::CurrentRules().tag_s3_banArmy; };
}

// The menu scene gets only the scenario picker; the MainCtrl methods at the end reach it through
// this hub pointer.
void AddEventsMainParts(MainScene& scene) {
    auto& picker = scene.Add<events::DramaShow_Main>(&scene);
    scene.hub.dramaShow_Main = &picker;
}

// Only registers the steps: no table is read until the loader runs the matching function. The
// lambdas capture nothing, so they may outlive this call.
void AddEventsLoadSteps(FileCtrlSteps& steps) {
    steps.SalinaStatics = [] { events::SalinaStatics::Instance().Load(); };
    steps.DailyEventTriggerData = [] { events::DailyEventTriggerDataDBModel::Instance().Init(); };
    steps.DailyEventData = [] { events::DailyEventDataDBModel::Instance().Init(); };
    steps.ArmyTypeData = [] { events::ArmyTypeDataDBModel::Instance().Init(); };
    steps.ArmyQualityLuckyValueData = [] { events::ArmyQualityLuckyValueDataDBModel::Instance().Init(); };
    steps.GeneralData = [] { events::GeneralDataDBModel::Instance().Init(); };
    steps.ChallengeData = [] { events::ChallengeDataDBModel::Instance().Init(); };
    steps.DramaSeasonData = [] { events::DramaSeasonDataDBModel::Instance().Init(); };
    steps.DramaSeasonData_S1 = [] { events::DramaSeasonData_S1DBModel::Instance().Init(); };
    steps.DramaSeasonData_S4_Goods = [] { events::DramaSeasonData_S4_GoodsDBModel::Instance().Init(); };
    steps.DramaSeasonData_S4_Events = [] { events::DramaSeasonData_S4_EventsDBModel::Instance().Init(); };
}

}  // namespace links

// Begin-game steps.
void GameCtrl::ScenarioInit() {
    // With no scenario controller the step does nothing. The other begin-game and year-turn steps
    // follow the same pattern, so they can be called without checks.
    if (dramaCtrl) dramaCtrl->Init();
}
void GameCtrl::ScenarioBeforeGameInit() {
    if (dramaCtrl) dramaCtrl->BeforeGameInit();
}
void GameCtrl::ScenarioAfterGameInit() {
    if (dramaCtrl) dramaCtrl->AfterGameInit();
}
void GameCtrl::ArmyInit() {
    if (armyCtrl) armyCtrl->Init();
}
void GameCtrl::YearlyEventsInit() {
    if (dailyEventCtrl) dailyEventCtrl->Init();
}
void GameCtrl::PoetryInit() {
    if (m_PoetryCtrl) m_PoetryCtrl->Init();
}
void GameCtrl::SaltMinesInit() {
    // Init takes the player by reference, so the player must exist as well as the controller.
    if (bbc_Ctrl && m_Player) bbc_Ctrl->Init(*m_Player);
}

// Year-turn steps.
void GameCtrl::ScenarioYearHooks() {
    if (dramaCtrl) dramaCtrl->NextYear();
}
void GameCtrl::SaltMineIncome() {
    // Income and the mines' yearly update are two separate steps, so the caller of the year turn
    // decides what runs between them.
    if (bbc_Ctrl) bbc_Ctrl->UpdateBBCIncome();
}
void GameCtrl::ArmyYear() {
    if (armyCtrl) armyCtrl->NextYear();
}
void GameCtrl::SaltMinesNextYear() {
    if (bbc_Ctrl) bbc_Ctrl->UpdateNextYear();
}
void GameCtrl::YearlyRandomEvent() {
    if (dailyEventCtrl) dailyEventCtrl->ActDailyEvent(false);
}

// The scenario's rule flags: none is set outside a scenario.
bool GameCtrl::MoodBannedByScenario() const { return events::CurrentRules().BansMood(); }
// The rules are looked up on each call and not cached in the hub, here and in the neighbouring
// flags.
bool GameCtrl::ScenarioGameOverDirectly() const { return events::CurrentRules().tag_s1_gameoverDirectly; }
bool GameCtrl::ScenarioBansChallenge() const { return events::CurrentRules().tag_banChallenge; }
bool GameCtrl::ScenarioBansBusinessPanel() const { return events::CurrentRules().tag_s4_banBBC; }
bool GameCtrl::ScenarioBansIndustries() const { return events::CurrentRules().BansIndustry(); }
bool GameCtrl::ScenarioIgnoresAchievements() const { return events::CurrentRules().tag_ignoreAchievement; }
bool GameHintCtrl::ScenarioShowsOwnSummary() const { return events::CurrentRules().tag_s4_banSummary; }
bool GameHintCtrl::ScenarioIgnoresAssetLvHint() const { return events::CurrentRules().tag_ignoreAssetLvHint; }

// Values.
double GameCtrl::SaltMinesValue() const { return bbc_Ctrl ? static_cast<double>(bbc_Ctrl->GetTotalMoney()) : 0; }
// Without a challenge controller the answer is false, the same as when no challenge is running.
bool GameCtrl::ChallengePlaying() const { return challengeCtrl && challengeCtrl->isPlay; }

// Prefers the challenge offer and falls back to the game-over confirmation only when the offer
// panel does not exist. An offer panel that exists takes over fully, whatever it then decides to
// show; with neither panel nothing happens.
void GameCtrl::TryChallengeOffer() {
    auto* offer = hintCtrl ? hintCtrl->m_ChallengeHint : nullptr;
    if (offer) {
        offer->TryShwoChallengeHint();
    } else if (objEnsureGameoverTab) {
        objEnsureGameoverTab->Show();
    }
}

// The popups of the events that the chains open.
void GameHintCtrl::OpenScenarioMessageTab() {
    if (auto* drama = events::DramaCtrl::instance.get()) drama->dramaSeason_S4.ShowMsgTab();
}
bool GameHintCtrl::OpenArmyResult(events::ArmyFightRecordData& record) {
    // The return value tells the caller whether a popup was really opened; the daily event and
    // business tip methods below answer in the same way.
    if (!armyFightResultHint) return false;
    armyFightResultHint->ShowHint(record);
    return true;
}
bool GameHintCtrl::OpenDailyEvent() {
    auto* hub = GameCtrl::instance.get();
    // An event must have been chosen before this call. Without current data the window stays
    // closed and the answer is false, so no empty popup appears.
    if (!hub || !hub->dailyEventCtrl || !hub->dailyEventCtrl->dailyEventShow.curData) return false;
    hub->dailyEventCtrl->dailyEventShow.SetActive(true);
    return true;
}
bool GameHintCtrl::OpenBusinessTip(const HintEvent& item) {
    if (!m_BBCTip) return false;
    m_BBCTip->Init(item.text);
    return true;
}
void GameHintCtrl::OpenChallengeOffer() {
    // Only makes the panel visible. TryChallengeOffer goes through the panel's own
    // TryShwoChallengeHint instead.
    if (m_ChallengeHint) m_ChallengeHint->SetActive(true);
}
// The two flags behave differently: wait is overwritten on each call, while open can only raise
// ifOpen. A call with (false, false) ends the wait but leaves an earlier ifOpen in place.
void GameHintCtrl::SetBusinessTipWait(bool wait, bool open) {
    if (!m_BBCTip) return;
    m_BBCTip->wait = wait;
    if (open) m_BBCTip->ifOpen = true;
}
void GameHintCtrl::ScenarioChainRanEmpty() {
    // Once the chain has run empty the flag is dropped, so it covers only the time up to that
    // point.
    if (auto* drama = events::DramaCtrl::instance.get()) drama->tag_s1_ignoreBBCTipWhenFirstIn = false;
}

// The menu.
void MainCtrl::ScenarioPickerInit() {
    if (dramaShow_Main) dramaShow_Main->Init();
}
void MainCtrl::OpenScenarioPicker() {
    if (dramaShow_Main) dramaShow_Main->Show();
}
void MainCtrl::ScenarioPanelJumpSeason() {
    // A hidden picker is left alone; the jump applies only while the panel is on screen.
    if (dramaShow_Main && dramaShow_Main->IsShown()) dramaShow_Main->JumpSeason();
}
std::string MainCtrl::ScenarioName(int id) const {
    // The row holds a text key, which Tx turns into the shown name. An id without a row gives an
    // empty string.
    const auto* row = events::DramaSeasonDataDBModel::Instance().Get(id);
    return row ? events::Tx(row->dramaName) : std::string();
}

}  // namespace core
