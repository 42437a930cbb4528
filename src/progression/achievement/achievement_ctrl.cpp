/*
 * Judges achievements in two ways. In-life one-shots compare a figure of the run with the table's
 * target, mostly through TestArmed, which clears the run's flag and calls Reach. Career tiers go
 * through AchievementOverallAsc, which is guarded by the saved tag_get and does its own saving and
 * announcing without Reach.
 */
#include "progression/achievement/achievement_ctrl.h"

#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "engine/runtime.h"
#include "foundation/save/player_prfs_tools.h"
#include "progression/achievement/achievement_data.h"
#include "progression/links/links.h"
#include "progression/mission/daily_mission_state.h"

namespace progression {
namespace {

constexpr int kYoungAge = 25;
constexpr int kLateAge = 55;
/// 1050 asks for more than this many fights.
constexpr int kArmyFights = 5;

bool Ignored() { return links::ScenarioIgnoresAchievements(); }

/// Tests an armed one-shot: reached when `met`, which then disarms it.
void TestArmed(bool& armed, std::int32_t id, bool met) {
    if (Ignored() || !armed || !met) return;
    // `armed` refers to the run's own flag and is cleared before Reach, so a test repeated from
    // there would find it disarmed.
    armed = false;
    AchievementCtrl::Instance().Reach(id);
}

}  // namespace

AchievementCtrl& AchievementCtrl::Instance() { return engine::Runtime::Current().Single<AchievementCtrl>(); }

double AchievementCtrl::TargetOf(std::int32_t markID) {
    const auto* row = AchievementDataDBModel::Instance().GetOriData(markID);
    // A missing row gives 0, a target that any count from 0 up meets, so each tested id needs its
    // row.
    return row ? row->value : 0;
}

void AchievementCtrl::Reach(std::int32_t id) {
    // Without a save entry only the count and mark are skipped; the mission, hint and record still
    // follow.
    if (auto* save = FindAchievementSave(id)) {
        save->count += 1;
        save->tag_get = true;
        PlayerPrfsTools::WriteAchievementSaveData(*save);
    }
    DailyMissionState::Instance().DailyMissionExecute(id, TargetOf(id), true);
    links::ShowAchievementHint(id);
    links::RecordAchievement(id);
}

void AchievementCtrl::Achievement1001() {
    auto& run = links::Run();
    TestArmed(run.tag_acm1001, 1001, run.bankBreakUpTime >= TargetOf(1001));
}

void AchievementCtrl::Achievement1002() {
    auto& run = links::Run();
    TestArmed(run.tag_acm1002, 1002, static_cast<double>(links::Hero().listFere.size()) >= TargetOf(1002));
}

void AchievementCtrl::Achievement1003() {
    auto& run = links::Run();
    // The arguments are evaluated before TestArmed looks at the flag, so testing it here first
    // spares the asset sum once 1003 is disarmed.
    TestArmed(run.tag_acm1003, 1003, run.tag_acm1003 && links::TotalAssets() >= TargetOf(1003));
}

void AchievementCtrl::Achievement1004() {
    auto& run = links::Run();
    TestArmed(run.tag_acm1004, 1004, run.bugLand >= TargetOf(1004));
}

void AchievementCtrl::Achievement1005() {
    if (Ignored()) return;
    const bool alone = links::Hero().listFere.empty() && !links::HasAnyChild();
    // No flag guards this one: each call that meets the conditions reaches it again, so it belongs
    // at a single point of a life.
    if (links::Run().year >= links::Hero().year_Max && alone) Reach(1005);
}

void AchievementCtrl::Achievement1006() {
    auto& run = links::Run();
    if (Ignored() || !run.tag_acm1006 || run.year > kYoungAge) return;
    TestArmed(run.tag_acm1006, 1006, links::TotalAssets() >= TargetOf(1006));
}

void AchievementCtrl::Achievement1007() {
    auto& run = links::Run();
    if (!run.tag_acm1007) return;
    // Reaching the target before 55 forfeits 1007 for the life; a life that reached 1006 never gets it.
    if (run.year < kLateAge) {
        // This must also run in the years before 55, as the forfeit is noticed only then: assets
        // at the target at 40 disarm 1007 even if they are lost later. It applies in scenarios
        // that ignore achievements too.
        if (run.tag_acm1006 && links::TotalAssets() >= TargetOf(1007)) run.tag_acm1007 = false;
        return;
    }
    // A cleared tag_acm1006 stands for 1006 having been reached, since TestArmed disarms it on
    // success.
    if (Ignored() || !run.tag_acm1006) return;
    TestArmed(run.tag_acm1007, 1007, links::TotalAssets() >= TargetOf(1007));
}

void AchievementCtrl::Achievement1008() {
    auto& run = links::Run();
    TestArmed(run.tag_acm1008, 1008, run.bugSalina >= TargetOf(1008));
}

void AchievementCtrl::Achievement1009(int durantion) {
    TestArmed(links::Run().tag_acm1009, 1009, durantion >= TargetOf(1009));
}

void AchievementCtrl::Achievement1010(int durantion) {
    TestArmed(links::Run().tag_acm1010, 1010, durantion >= TargetOf(1010));
}

void AchievementCtrl::Achievement1011(int durantion) {
    TestArmed(links::Run().tag_acm1011, 1011, durantion >= TargetOf(1011));
}

void AchievementCtrl::Achievement1050() {
    auto& run = links::Run();
    // Returns early so that the fights are not gathered for a disarmed one-shot.
    if (Ignored() || !run.tag_acm1050) return;
    const auto army = links::ArmyFights();
    TestArmed(run.tag_acm1050, 1050, !army.anyLost && army.fights > kArmyFights);
}

void AchievementCtrl::AchievementOverallAsc(std::int32_t ID, double judgeValue) {
    auto* save = FindAchievementSave(ID);
    const auto* row = AchievementDataDBModel::Instance().GetOriData(ID);
    if (!save || !row || save->tag_get) return;
    // With a row value of 10, a judgeValue of 9 stops here, 10 reaches the tier, and a later 11
    // stops at tag_get above. Ignored() is not asked, so a tier can be reached in any scenario.
    if (judgeValue < row->value) return;
    save->tag_get = true;
    PlayerPrfsTools::WriteAchievementSaveData(*save);
    links::Flags().achieve_Achievement = true;
    links::AnnounceTierReached(row->name);
}

}  // namespace progression
