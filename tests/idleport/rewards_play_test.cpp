// Level rewards claimed by taps, and found in force in a life, also after a restart.
#include "core/messages/main_hint_ctrl.h"
#include "core/run/global.h"
#include "idleport/rewards/hook_get_reward_tip.h"
#include "idleport/rewards/hook_reward.h"
#include "port_fixture.h"

namespace test {
namespace {

/// Claims every reward the port's level has reached, by taps on the reward list.
void ClaimAll(GameFixture& game) {
    auto& screen = Screen();
    ASSERT_TRUE(game.Tap(screen.ui.btnReward));
    for (auto& item : screen.rewards.tf_Content) {
        if (!item->getReward_btn.IsShown()) continue;
        ASSERT_TRUE(game.Tap(item->getReward_btn)) << game.ShownModals();
        // The claim popup of the menu, when the reward has a picture, waits to be closed.
        auto* tip = core::MainHintCtrl::instance->m_HookRewardTip;
        if (tip->IsShown()) {
            ASSERT_TRUE(game.Tap(tip->btnClose));
        }
    }
    ASSERT_TRUE(game.Tap(screen.rewards.btnClose));
}

TEST(RewardsPlay, ClaimedRewardsHoldInALifeAndAfterARestart) {
    LocalSelfJsonData save = PortPlayer(true);
    // A port far along: every reward reached, none claimed.
    save.hookSave.hook_Lv = 120;
    GameFixture game(PortOptions(save));
    OpenPort(game);
    EXPECT_TRUE(Screen().ui.reward_Ani.IsPlaying()) << "reached rewards make the reward button call";
    EXPECT_TRUE(game.Menu()->objRedPoint_hook.IsActiveSelf());
    ClaimAll(game);
    const auto& rows = idleport::HookRewardDBModel::Instance().GetList();
    EXPECT_EQ(Record().hookReward.rewardRecord.size(), rows.size());
    EXPECT_FALSE(Screen().ui.reward_Ani.IsPlaying());
    EXPECT_FALSE(game.Menu()->objRedPoint_hook.IsActiveSelf());
    EXPECT_EQ(core::Global::Instance().industryYearUp_ext, 3) << "three rewards of one more upgrade a year";
    EXPECT_TRUE(core::Global::Instance().achieve_Masket) << "goods rewards mark the archive";
    ASSERT_TRUE(game.Tap(Screen().btnClose));

    // A restart forgets the loaded rows; the port applies the claims again as the menu starts it.
    game.Restart();
    ASSERT_TRUE(game.WaitUntil([] { return idleport::HookCtrl::_instance() && Port().tag_init; }));
    EXPECT_EQ(core::Global::Instance().industryYearUp_ext, 3);
    EXPECT_EQ(idleport::HookReward::addYearUp_record().size(), 3u);
    ASSERT_TRUE(game.WaitForMenu()) << game.ShownModals();
    ASSERT_TRUE(game.Tap(game.Menu()->btnStart));
    ASSERT_TRUE(game.WaitForLife()) << game.ShownModals();
    EXPECT_EQ(core::Global::Instance().industryYearUp_ext, 3) << "in force in the life";
    ExpectNoFailures(game);
}

}  // namespace
}  // namespace test
