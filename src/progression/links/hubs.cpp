// The members of the two hubs through which core reaches the progression, and the progression's parts of
// the two scenes and of the table loader.
#include <memory>

#include "core/game/game_ctrl.h"
#include "core/links/links.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/scenes/game_scene.h"
#include "core/scenes/main_scene.h"
#include "core/summary/msg_summary_ctrl.h"
#include "engine/runtime.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/loading/file_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"
#include "progression/achievement/achievement_ctrl.h"
#include "progression/achievement/achievement_data.h"
#include "progression/achievement/achievement_show.h"
#include "progression/achievement/archive_achievement.h"
#include "progression/heirloom/archive_heirloom.h"
#include "progression/heirloom/guid_heirloom.h"
#include "progression/heirloom/heirloom_ctrl.h"
#include "progression/heirloom/heirloom_game.h"
#include "progression/heirloom/heirloom_show.h"
#include "progression/mission/daily_mission_ctrl.h"
#include "progression/mission/daily_mission_state.h"
#include "progression/signin/signin_data.h"
#include "progression/signin/signin_show.h"
#include "progression/talent/guid_talent.h"
#include "progression/talent/talent_ctrl.h"
#include "progression/talent/talent_data.h"
#include "progression/talent/talent_show.h"
#include "progression/talent/talent_upgrade_tab.h"

namespace core {

using namespace progression;

namespace {

/// The parts of the life that the hub and its chain do not point at.
struct ProgressionLifeParts {
    AchievementHint* achievementHint = nullptr;
    HeirloomHint_Game* heirloomHint = nullptr;
    HintForHeirloom4009* hint4009 = nullptr;
    HeirloomTaste* taste = nullptr;
};

/// The menu's parts of the progression that no hub field names.
struct ProgressionMenuParts {
    // Null until AddProgressionMainParts stores the panels here; DailyMissionsInit reads them back
    // and skips those still null.
    Archive_AchievementCtrl* tiers = nullptr;
    Archive_ChallengeCtrl* badges = nullptr;
    Archive_HeirloomCtrl* heirlooms = nullptr;
};
// Held by the current runtime and not in a static variable, so the pointers go with the runtime
// whose menu was built.
ProgressionMenuParts& MenuParts() { return engine::CurrentRuntime().Single<ProgressionMenuParts>(); }

}  // namespace

namespace links {

// Creates the life's progression panels and stores each pointer where its callers look: the
// heirloom panel on the hub, the popups on the message chain. The GameCtrl and GameHintCtrl
// methods below find them through these fields and do nothing while a field is null.
void AddProgressionGameParts(GameScene& scene) {
    auto& hub = scene.hub;
    auto& hints = scene.hints;
    hub.heirloomShow_Game = &scene.Add<HeirloomShow_Game>(&scene, hub);
    hints.heirloomHint_Game = &scene.Add<HeirloomHint_Game>(&scene);
    hints.hintForHeirloom4009 = &scene.Add<HintForHeirloom4009>(&scene);
    // Must be built before HeirloomTaste, whose constructor takes a reference to it.
    hints.heirloomTaste_After = &scene.Add<HeirloomTaste_After>(&scene);
    hints.heirloomTaste = &scene.Add<HeirloomTaste>(&scene, *hints.heirloomTaste_After);
    hints.achievementHint = &scene.Add<AchievementHint>(&scene);
}

// Builds the menu's progression panels in order of dependency: a panel that others take by
// reference comes before them, as with TalentShow and DailyMissionCtrl. Nothing is initialised
// here; the Init steps of MainCtrl do that later through the pointers stored now.
void AddProgressionMainParts(MainScene& scene) {
    auto& hub = scene.hub;
    auto& talentShow = scene.Add<TalentShow>(hub);
    hub.talentShow = &talentShow;
    // The talent panel keeps its own pointer to the animation part, besides the hub's pointer to
    // the panel.
    talentShow.talentItemAni = &scene.Add<TalentItemAni>(&talentShow, talentShow);
    // The dialog opens over the hall, as a part of it.
    hub.talentUpGradeTab = &scene.Add<TalentUpGradeTab>(&hub.objClan, talentShow);
    hub.guid_Talent = &scene.Add<Guid_Talent>(&scene, hub, talentShow);
    hub.achievementShow = &scene.Add<AchievementShow>(&scene);
    // Kept as a local reference because it is needed twice more: its award popup is hooked into
    // it, and DailyMissionHint holds a reference to it through which its buttons claim the award
    // or ask for the video.
    auto& missions = scene.Add<DailyMissionCtrl>(&hub);
    hub.dailyMissionCtrl = &missions;
    missions.dailyMissionAwardHint = &scene.Add<DailyMissionAwardHint>(&scene);
    scene.hints.dailyMissionHint = &scene.Add<DailyMissionHint>(&scene, missions);
    auto& show = scene.Add<HeirloomShow>(hub);
    hub.heirloomShow = &show;
    // These four point at members inside HeirloomShow, not at panels of their own, so they are
    // valid exactly as long as that panel is.
    hub.heirloomLottery = &show.heirloomLottery;
    hub.heirloomEquip = &show.heirloomEquip;
    hub.heirloomUpStar = &show.heirloomUpStar;
    hub.heirloomEquipItemMsg = &show.heirloomEquipItemMsg;
    hub.guid_Heirloom_Before = &scene.Add<Guid_Heirloom_Before>(&scene, hub);
    hub.guid_Heirloom = &scene.Add<Guid_Heirloom>(&scene, hub);
    auto& signIn = scene.Add<SignInRewardShow_7>(&scene);
    hub.signInRewardShow_7 = &signIn;
    // The calendar's popups open over it, as parts of it.
    signIn.signInRewardDetail_7 = &scene.Add<SignInRewardDetail_7>(&signIn);
    signIn.signInRewardGetHint_7 = &scene.Add<SignInRewardGetHint_7>(&signIn);
    // The same popup is reachable from the calendar and from the hub; both pointers must name one
    // object.
    hub.signInRewardGetHint_7 = signIn.signInRewardGetHint_7;
    signIn.signInRewardAniCtrl = &scene.Add<SignInRewardAniCtrl>(&signIn);
    // The archive panels have no field on the hub, so their pointers are kept in MenuParts for
    // DailyMissionsInit.
    auto& parts = MenuParts();
    parts.tiers = &scene.Add<Archive_AchievementCtrl>(&scene);
    parts.badges = &scene.Add<Archive_ChallengeCtrl>(&scene);
    parts.heirlooms = &scene.Add<Archive_HeirloomCtrl>(&scene);
    scene.hints.archive_Challenge_Hint = &scene.Add<Archive_Challenge_Hint>(&scene);
    scene.hints.archive_Heirloom_Hint = &scene.Add<Archive_Heirloom_Hint>(&scene);
}

// Only fills in the loader's callbacks. No table is read until the loader runs the matching step.
void AddProgressionLoadSteps(FileCtrlSteps& steps) {
    steps.AchievementData = [] { AchievementDataDBModel::Instance().Init(); };
    steps.TalentData = [] {
        // Gives the save tools their way to find a talent's leaf, so the save code can use it
        // without including the talent code. It is installed before the table's Init, and it
        // returns a reference, so a caller that writes to the result writes to the leaf itself.
        PlayerPrfsTools::Hooks().FindLeaf = [](TalentSave& save, std::int32_t markID) -> TalentSaveLeaf& {
            return TalentDataDBModel::FindLeaf(save, markID);
        };
        TalentDataDBModel::Instance().Init();
    };
    steps.HeirloomBoxTriggerData = [] { HeirloomBoxTriggerDataDBModel::Instance().Init(); };
    steps.HeirloomData = [] { HeirloomDataDBModel::Instance().Init(); };
    steps.SignInReward_7_Data = [] { SignInReward_7_DataDBModel::Instance().Init(); };
}

}  // namespace links

// --- Begin-game steps ---------------------------------------------------------------------------------------

void GameCtrl::EquippedHeirloomsInit() { HeirloomCtrl::Instance().SetDicEquipEntity(); }

// The trial panel hangs on the message chain and not on this hub, so both the chain and the panel
// are tested.
void GameCtrl::HeirloomTrialCheck() {
    if (hintCtrl && hintCtrl->heirloomTaste) hintCtrl->heirloomTaste->CheckTasteHeirloom();
}

void GameCtrl::HeirloomPanelInit() {
    if (heirloomShow_Game) heirloomShow_Game->Init();
}

// Fires the equipped heirlooms' lasting skills together, without an id. Skills that act at one
// moment go through FireHeirloomSkill with their id.
void GameCtrl::ContinuousHeirloomSkills() { HeirloomCtrl::Instance().heirloomSkill.ActEquipNotImdSkill(); }

void GameCtrl::TalentsAct() { TalentCtrl::Instance().ActSkill(); }

void GameCtrl::DailyMissionsLifeInit() { DailyMissionState::Instance().InitValueInGame(); }

// --- Year-turn steps -------------------------------------------------------------------------------------------

void GameCtrl::FireHeirloomSkill(int skillId) { HeirloomCtrl::Instance().heirloomSkill.ActEquipImdSkill(skillId); }

// Runs three of the achievement tests at the year turn. Achievement 1005 is not among them; it has
// its own entry point below.
void GameCtrl::YearAchievements() {
    auto& achievements = AchievementCtrl::Instance();
    achievements.Achievement1003();
    achievements.Achievement1006();
    achievements.Achievement1007();
}

// --- Achievements and missions ---------------------------------------------------------------------------------

std::optional<double> GameCtrl::AchievementValue(int id) const {
    // An unknown id gives no value at all, so a caller can tell it from a row whose value is 0.
    const auto* row = AchievementDataDBModel::Instance().GetOriData(id);
    if (!row) return std::nullopt;
    return row->value;
}

// The target is the value of achievement row 1013, and it is empty when the table has no such row.
std::optional<double> GameCtrl::ChallengeTarget() const { return AchievementValue(1013); }

void GameCtrl::DailyMissionExecute(int id, double value, bool isSetValue) {
    DailyMissionState::Instance().DailyMissionExecute(id, value, isSetValue);
}

void GameCtrl::Achievement1005() { AchievementCtrl::Instance().Achievement1005(); }

// Adds to the end of the caller's list and leaves rows already in it alone, so a caller that wants
// a fresh list must clear it first. The new rows are owned by that list and have the container as
// their parent.
void GameCtrl::AddAchievementRows(engine::Panel& container, std::vector<std::unique_ptr<engine::Node>>& rows) {
    for (const auto& [id, row] : GameDataController::Instance().dicACMRecord)
        if (row) rows.push_back(std::make_unique<AchievementShowItem>(&container, *row, true));
}

void GameCtrl::FillHeirloomRow(MsgSummaryItem_Heirloom& row, HeirloomEntity& heirloom) {
    // Without table data there is no icon or name to show, so the row keeps whatever it held
    // before.
    if (!heirloom.oriData) return;
    row.icon.SetSprite(Util::ToLanguageImg(heirloom.oriData->iconName));
    row.txName.SetText(heirloom.oriData->GetName());
    row.txDiscribe.SetText(heirloom.GetSpecialWord());
    // Stars are counted from zero internally and from one on screen: a Star() of 0 is shown as 1,
    // and 4 as 5.
    row.txStars.SetText(std::to_string(heirloom.Star() + 1));
}

// --- The life's chain -----------------------------------------------------------------------------------------

void GameHintCtrl::PlayHeirloom4009(bool play) {
    // Without the panel both starting and stopping are ignored, so callers may ask for either at
    // any time.
    if (!hintForHeirloom4009) return;
    play ? hintForHeirloom4009->Play() : hintForHeirloom4009->Stop();
}

// The result tells the caller whether a panel was there to open; false means nothing was shown.
bool GameHintCtrl::OpenHeirloomTrial() {
    if (!heirloomTaste) return false;
    heirloomTaste->Init();
    return true;
}

// Takes the same route as GameCtrl::FireHeirloomSkill, with the skill fixed to 4002.
void GameHintCtrl::FireHeirloom4002() { HeirloomCtrl::Instance().heirloomSkill.ActEquipImdSkill(4002); }

bool GameHintCtrl::OpenHeirloomHint(const HeirloomHintEvent& record) {
    // A record without an heirloom is refused here, so the popup is not handed one it would have
    // nothing to show for.
    if (!heirloomHint_Game || !record.entity) return false;
    heirloomHint_Game->Init(record);
    return true;
}

// When the popup does not exist it counts as not showing.
bool GameHintCtrl::AchievementPopupShowing() const { return achievementHint && achievementHint->IsShowing(); }

bool GameHintCtrl::OpenAchievementPopup(int id) {
    if (!achievementHint) return false;
    achievementHint->ShowAchievementHint(id);
    return true;
}

// --- The menu's chain -----------------------------------------------------------------------------------------

void MainHintCtrl::OpenSignInTab() {
    // The sign-in panel belongs to the menu hub, not to this message chain, so the hub and the
    // panel are both tested.
    if (auto menu = MainCtrl::instance; menu && menu->signInRewardShow_7) menu->signInRewardShow_7->AutoShowTab();
}

void MainHintCtrl::ShowDailyMissionHint() {
    if (!dailyMissionHint) return;
    // Filled before it is made visible, so the popup does not appear with the previous mission's
    // name and award.
    dailyMissionHint->UpdateUI();
    dailyMissionHint->SetActive(true);
}

void MainHintCtrl::ShowArchive_Challenge_Hint(int id) {
    // With no popup the message is dropped; it is not kept for later.
    if (archive_Challenge_Hint) archive_Challenge_Hint->ShowMsg(id);
}

void MainHintCtrl::ShowArchive_Heirloom_Hint(HeirloomData& heirloom, const std::string& rankSprite) {
    if (archive_Heirloom_Hint) archive_Heirloom_Hint->ShowMsg(heirloom, rankSprite);
}

// --- The menu ---------------------------------------------------------------------------------------------------

void MainCtrl::CareerAchievement(int id, double value) { AchievementCtrl::Instance().AchievementOverallAsc(id, value); }

void MainCtrl::TalentsInit() {
    if (talentShow) talentShow->Init();
}

void MainCtrl::TalentRedPoint() {
    if (talentShow) talentShow->CheckRedPoint();
}

void MainCtrl::HeirloomPanelsInit() {
    // Init goes to the outer panel alone; the lottery, equip and star-up parts are its members.
    if (heirloomShow) heirloomShow->Init();
}

void MainCtrl::HeirloomLotteryUpdate() {
    if (heirloomLottery) heirloomLottery->UpdateUI();
}

void MainCtrl::HeirloomFreeTimeShow(float seconds) {
    if (heirloomLottery) heirloomLottery->UpdateSilverBoxFreeCostTime(seconds);
}

// Draws the lottery first and then starts the free-box countdown again, for when the time it
// counts from may have changed.
void MainCtrl::ResyncHeirloomFreeTime() {
    if (!heirloomLottery) return;
    heirloomLottery->UpdateUI();
    heirloomLottery->StartUpdateHeirloomFreeTime();
}

// Covers more than its name says: after the mission widget it initialises the three archive panels
// kept in MenuParts. Each is tested separately, so one that was not built does not stop the
// others.
void MainCtrl::DailyMissionsInit() {
    if (dailyMissionCtrl) dailyMissionCtrl->Init();
    auto& parts = MenuParts();
    if (parts.tiers) parts.tiers->Init();
    if (parts.badges) parts.badges->Init();
    if (parts.heirlooms) parts.heirlooms->Init();
}

void MainCtrl::DailyMissionUpdate() {
    if (dailyMissionCtrl) dailyMissionCtrl->UpdateUI();
}

void MainCtrl::TalentGuide() {
    if (guid_Talent) guid_Talent->ActGuid();
}

void MainCtrl::OpenSignIn() {
    if (signInRewardShow_7) signInRewardShow_7->Show();
}

void MainCtrl::OpenAchievements() {
    // The click is heard even when the panel does not exist.
    SoundCtrl::instance().Play(SoundType::Click);
    if (achievementShow) achievementShow->Show();
}

void MainCtrl::OpenHeirlooms() {
    SoundCtrl::instance().Play(SoundType::Click);
    if (heirloomShow) heirloomShow->SetActive(true);
    // The guide follows the opening of the panel, and runs only while no heirloom is marked in the
    // save; once curMarkID is other than 0 it stays away.
    if (!HeirloomMarkedAny() && guid_Heirloom) guid_Heirloom->ActGuid();
}

void MainCtrl::SignInRefreshTime(const std::string& stamp) {
    if (signInRewardShow_7) signInRewardShow_7->RefreshTime(1, stamp);
}

// An id of 0 stands for no marked heirloom.
bool MainCtrl::HeirloomMarkedAny() const { return PlayerPrfsTools::PlayData().heirloomSaveList.curMarkID != 0; }

// Asks the class and not the talentShow pointer, so it answers even when the panel was not built.
int MainCtrl::TalentAllLv() const { return TalentShow::GetTalentAllLv(); }

}  // namespace core
