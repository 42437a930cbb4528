// Each of the eighteen rewards, paid once for a video watched to its end and never for one that was
// skipped, broke off or had its reward refused; and the service's rules around them.
#include <gtest/gtest.h>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/hint_for_science_tree_point.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "core/scenes/game_scene.h"
#include "events/scenarios/hint_for_science_tree_point_drama.h"
#include "foundation/save/player_prfs_tools.h"
#include "idleport/hook_ctrl.h"
#include "idleport/screen/hook_offline_tip.h"
#include "online/ranked/settlement/hint_for_science_tree_point_qualify.h"
#include "online/ranked/settlement/qualifying_settlement.h"
#include "online/ranklist/drama_ranklist_ctrl.h"
#include "services/ads/reward_kind.h"
#include "services/hook/hook_ad_panels.h"
#include "services/links/links.h"
#include "services/offers/industry_ad_ask.h"
#include "services/offers/watch_ad_add_money_new.h"
#include "services/offers/watch_ad_get_diamond.h"
#include "support/life_script.h"
#include "video_support.h"

namespace {

using services::ADManager;
using services::RewardKind;
using test::Ending;

LocalSelfJsonData& Save() { return PlayerPrfsTools::PlayData(); }
core::GameDataController& RunState() { return core::GameDataController::Instance(); }
core::Player& Hero() { return core::Player::Instance(); }

/// One kind of reward: how its offer asks, and a figure that its reward moves by `paid`.
struct Kind {
    RewardKind kind;
    // A pointer to a member function, so that one loop can call a different method of the manager
    // for each row.
    void (ADManager::*show)();
    // Read once before the video and once after it. Flags are given as 0 or 1, so that they can be
    // compared like amounts.
    std::function<double()> figure;
    // The change is signed: -1 stands for a counter that goes down, and -30 for a mood that falls.
    double paid;
    /// Sets the scene up so that the figure moves by exactly `paid`.
    std::function<void()> arrange = [] {};
    /// How far a figure that runs down with the clock may drift while the video plays.
    double tolerance = 0;
};

// The lambdas run during the test and not when the table is built, which matters because the
// panels behind the `instance` pointers exist only once the game is up. For Hook30 the figure is 1
// while the panel is closed: Init opens it, and a paid video closes it again.
const Kind kMenuKinds[] = {
    {RewardKind::RollHeirloomBox, &ADManager::RollHeirloomADBox, [] { return Save().heirloomADBoxTime; }, 1},
    {RewardKind::Diamond, &ADManager::ADGetDiamond, [] { return double(Save().diamond); }, 40},
    {RewardKind::AddPlayTimeDrama, &ADManager::ShowAddPlayTime_Drama, [] { return Save().dramaADcount; }, 1},
    {RewardKind::HookSpeed, &ADManager::ShowAdOnHookSpeed, [] { return services::links::HookBoostRemaining(); }, 3600,
     [] { idleport::HookCtrl::adTime_remain() = 0; }, 5},
    // The doubled offline income ends in the panel that shows it tripled.
    {RewardKind::HookDouble, &ADManager::ShowAdOnHookDoubleIncome,
     [] { return services::HookOfflineForAD::instance->income; }, 3000,
     [] {
         // An income of 1000 has to arrive as 3000. The panel's own figure goes back to zero,
         // because the row runs again for every ending and would otherwise start from the last
         // result.
         core::MainHintCtrl::instance->m_HookOfflineTip->adIncome = 1000;
         services::HookOfflineForAD::instance->income = 0;
     }},
    {RewardKind::Hook30, &ADManager::ShowAdOnHook30Income,
     [] { return double(!services::HookGetADIncome::instance->IsActiveSelf()); }, 1,
     [] { services::HookGetADIncome::instance->Init(1000, 30); }},
    {RewardKind::DailyMissionDouble, &ADManager::ShowAdOnDailyMissionDoubleIncome,
     [] { return Save().dailyMissionData.missionAccomplishedCount; }, 1,
     [] {
         // The award must be open before each video, and the count starts from zero, so that a
         // paid video moves it to exactly 1.
         Save().dailyMissionData.isEligibleForAward = true;
         Save().dailyMissionData.missionAccomplishedCount = 0;
     }},
};

// These rows need a life in progress, since several reach into GameCtrl. The talent rows measure
// what the video adds, twice the base: 10 brings 20, 7 brings 14 and 4 brings 8. The mood is set
// to 80 so that a fall of 30 ends at 50 with room to spare. Rows without an arrange step start
// from whatever the previous video left.
const Kind kLifeKinds[] = {
    {RewardKind::DelayRetired, &ADManager::ShowRetireADAtOnce, [] { return double(Hero().year_Max); }, 5},
    {RewardKind::AddMoney, &ADManager::WatchAdAddMoney_Game, [] { return RunState().surplusAddMoney; }, -1},
    {RewardKind::AddMoneyNew, &ADManager::WatchAdAddMoney_Game_New, [] { return double(Hero().money); }, 1234,
     [] { services::WatchADAddMoneyNew::instance->addAllMoney = 1234; }},
    {RewardKind::Industry, &ADManager::WatchAdIndustry, [] { return services::IndustryADAsk::instance->hasWatchAD; },
     1},
    {RewardKind::DoubleTalent, &ADManager::ShowAdOnDoubleScienceTree, [] { return double(Save().talentPoint); }, 20,
     [] { core::GameCtrl::instance->hintForScienceTreePoint->curPoint = 10; }},
    {RewardKind::DoubleTalentQualifying, &ADManager::ShowAdOnDoubleScienceTree_Qualifying,
     [] { return double(Save().talentPoint); }, 14,
     [] { core::GameCtrl::instance->qualifyingSettlement->defaultTalentPoint = 7; }},
    {RewardKind::DoubleTalentDrama, &ADManager::ShowAdOnDoubleScienceTree_Drama,
     [] { return double(Save().talentPoint); }, 8,
     [] { core::GameCtrl::instance->dramaRanklistCtrl->dramaRanklistHasReward.defaultTalentPoint = 4; }},
    {RewardKind::GetPackRoom, &ADManager::ShowADOnGetPackRoom, [] { return double(Hero().item_MaxCount); }, 20},
    {RewardKind::RefreshFere, &ADManager::ShowADOnRefeshFere, [] { return RunState().refeshFereTime; }, -1},
    {RewardKind::RefreshShop, &ADManager::ShowADOnRefeshShop, [] { return RunState().refeshShopTime; }, -1},
    {RewardKind::AvoidMood, &ADManager::ShowADOnAvoid, [] { return double(Hero().mood); }, -30,
     [] { Hero().mood = 80; }},
};

bool AnyPending() {
    // All reward kinds are looked at, not just the one that was played, so a flag left behind by
    // an earlier kind is found as well.
    for (const auto& info : services::RewardKinds())
        if (services::PendingFlag(info.kind)) return true;
    return false;
}

void CloseVideoMessages(test::GameFixture& game) {
    // There is no life while the menu table runs, so this part is skipped then. The talent popups
    // are closed before the ordinary messages are read.
    if (auto* life = core::GameCtrl::instance.get()) {
        // The ranked and scenario talent popups come back tripled after their video.
        if (auto* popup = life->hintForScienceTreePoint_quailty; popup && popup->IsShown())
            game.Tap(popup->objBtn_Close);
        if (auto* popup = life->hintForScienceTreePoint_drama; popup && popup->IsShown()) game.Tap(popup->objBtn_Close);
        test::ReadMessages(game.Player());
    }
    if (auto* menu = core::MainCtrl::instance.get(); menu && menu->mainHintCtrl) {
        auto& hints = *menu->mainHintCtrl;
        // One box is closed per round and both are looked at afresh, since a tap may change what
        // is open. If both are open, the diamond box goes first because it is later in the list.
        // Ten rounds are the limit, so a box that stays open cannot hang the test.
        for (int i = 0; i < 10; ++i) {
            core::MessageBox* open = nullptr;
            for (auto* box : {&hints.objHint, &hints.objGetDiamondTab})
                if (box->IsOpen()) open = box;
            if (!open) break;
            game.Tap(open->btnClose);
        }
    }
}

// Taking the array by reference keeps its length N, so the range loop works for tables of
// different sizes.
template <std::size_t N>
void PlayTable(test::VideoGame& video, const Kind (&kinds)[N]) {
    // The table is played through once per ending, so each kind gets four videos in the same game.
    // That is why figures and events are compared as differences.
    for (const Ending ending : {Ending::Finished, Ending::Skipped, Ending::BrokeOff, Ending::RewardRefused}) {
        for (const Kind& kind : kinds) {
            const std::string label = services::InfoOf(kind.kind).sourceLabel;
            // The trace adds the kind and the ending to any failure below, including one inside
            // Watch.
            SCOPED_TRACE(label + " " + test::NameOf(ending));
            // This comes before the first reading, because it may set the very figure that is
            // measured: the mood goes to 80 first, and 80 is then the value before.
            kind.arrange();
            const double before = kind.figure ? kind.figure() : 0;
            const int endsBefore = video.Count("ad_end", label);
            video.Watch([&video, &kind] { (video.Ads().*kind.show)(); }, ending);
            // A failed ASSERT inside Watch leaves just that function. Without this check the loop
            // would go on to measure a video that never ran properly.
            if (::testing::Test::HasFatalFailure()) return;
            const bool paid = ending == Ending::Finished;
            EXPECT_EQ(video.Count("ad_end", label) - endsBefore, paid ? 1 : 0);
            if (kind.figure) {
                // With a tolerance of 0 the change must match exactly. The boost is allowed 5, as
                // its 3600 seconds already run down while the video plays.
                EXPECT_NEAR(kind.figure() - before, paid ? kind.paid : 0, kind.tolerance);
            }
            // A skipped or broken video leaves its kind pending; the next video's start clears it.
            if (paid) {
                EXPECT_FALSE(AnyPending());
            }
            // Messages are closed after the measuring, so that the next row's offer does not start
            // behind an open popup.
            CloseVideoMessages(video.game);
        }
    }
}

TEST(Rewards, EachMenuKindIsPaidOnceForAFinishedVideoOnly) {
    // A player past the port's tutorial, so that the menu sets the port up.
    auto save = test::GameFixture::NamedPlayer();
    save.tag_onHookGuid = true;
    test::VideoGame video({.save = save});
    ASSERT_TRUE(video.game.WaitForMenu());
    PlayTable(video, kMenuKinds);
    test::ExpectNoFailures(video.game);
}

TEST(Rewards, EachLifeKindIsPaidOnceForAFinishedVideoOnly) {
    test::VideoGame video;
    // The life has to begin before the table is played, since its arrange steps use the panels of
    // the running life.
    test::StartLife(video.game.Player());
    PlayTable(video, kLifeKinds);
    test::ExpectNoFailures(video.game);
}

}  // namespace
