// Level rewards claimed by taps, and found in force in a life, also after a restart.
#include "core/messages/main_hint_ctrl.h"
#include "core/run/global.h"
#include "economy/house/house_data.h"
#include "economy/industry/industry_data.h"
#include "economy/market/goods_data.h"
#include "idleport/rewards/hook_get_reward_tip.h"
#include "idleport/rewards/hook_reward.h"
#include "port_fixture.h"
#include "support/told_for_partners.h"

namespace test {
namespace {

/// Claims every reward the port's level has reached, by taps on the reward list, and counts the
/// claims that opened the menu's popup with the reward's picture.
void ClaimAll(GameFixture& game, int& popups) {
    auto& screen = Screen();
    ASSERT_TRUE(game.Tap(screen.ui.btnReward));
    for (auto& item : screen.rewards.tf_Content) {
        if (!item->getReward_btn.IsShown()) continue;
        ASSERT_TRUE(game.Tap(item->getReward_btn)) << game.ShownModals();
        // The claim popup of the menu, when the reward has a picture, waits to be closed.
        auto* tip = core::MainHintCtrl::instance->m_HookRewardTip;
        if (tip->IsShown()) {
            EXPECT_FALSE(tip->icon_Sprite.empty());
            ASSERT_TRUE(game.Tap(tip->btnClose));
            ++popups;
        }
    }
    ASSERT_TRUE(game.Tap(screen.rewards.btnClose));
}

/// Whether every goods, industry and house reward of the table is in force on the loaded rows.
void ExpectUnlocksInForce() {
    for (const auto& reward : idleport::HookRewardDBModel::Instance().GetList()) {
        if (reward.rewardType == "goods") {
            const auto* row = economy::GoodsDataDBModel::Instance().Get(reward.goodId);
            ASSERT_NE(row, nullptr) << reward.ID;
            EXPECT_TRUE(row->tag_unlock) << reward.ID;
        } else if (reward.rewardType == "industry") {
            const auto* row = economy::IndustryDataDBModel::Instance().Get(reward.industryId);
            ASSERT_NE(row, nullptr) << reward.ID;
            EXPECT_TRUE(row->tag_show) << "industry " << reward.industryId << " is offered";
        } else if (reward.rewardType == "house") {
            const auto* row = economy::HouseDataDBModel::Instance().Get(reward.houseId);
            ASSERT_NE(row, nullptr) << reward.ID;
            EXPECT_FALSE(row->tag_hookLock) << "house " << reward.houseId << " can be bought";
        }
    }
}

int CountOfType(const std::string& type) {
    int count = 0;
    for (const auto& reward : idleport::HookRewardDBModel::Instance().GetList()) count += reward.rewardType == type;
    return count;
}

TEST(RewardsPlay, ClaimedRewardsHoldInALifeAndAfterARestart) {
    LocalSelfJsonData save = PortPlayer(true);
    // A port far along: every reward reached, none claimed.
    save.hookSave.hook_Lv = 120;
    GameFixture game(PortOptions(save));
    OpenPort(game);
    EXPECT_TRUE(Screen().ui.reward_Ani.IsPlaying()) << "reached rewards make the reward button call";
    EXPECT_TRUE(game.Menu()->objRedPoint_hook.IsActiveSelf());
    EXPECT_FALSE(economy::IndustryDataDBModel::Instance().Get(1001)->tag_show) << "locked before the claim";
    int popups = 0;
    ClaimAll(game, popups);
    EXPECT_GE(popups, CountOfType("goods") + CountOfType("industry") + CountOfType("house") + CountOfType("func"))
        << "every reward with a picture shows it";
    ExpectUnlocksInForce();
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
    ExpectUnlocksInForce();
    ExpectNoFailures(game);
}

TEST(RewardsPlay, APartnerOfferedIsOfThePartnersSexAndSoAreTheWords) {
    for (const test::ToldForPartners c :
         {test::ToldForPartners{Sex::Female, "她", "他"}, test::ToldForPartners{Sex::Male, "他", "她"}}) {
        LocalSelfJsonData save = PortPlayer(true);
        save.hookSave.hook_Lv = 120;
        save.fereSex = c.partners;
        GameFixture game(PortOptions(save));
        OpenPort(game);
        auto& screen = Screen();
        ASSERT_TRUE(game.Tap(screen.ui.btnReward));
        idleport::HookRewardItem* partner = nullptr;
        for (auto& item : screen.rewards.tf_Content) {
            if (item->m_data.rewardType != "fere") continue;
            const std::string words = item->desc_text.GetText();
            EXPECT_NE(words.find(item->name_text.GetText()), std::string::npos) << words;
            test::ExpectToldFor(c, words);
            if (!partner) partner = item.get();
        }
        ASSERT_NE(partner, nullptr);
        ASSERT_TRUE(game.Tap(partner->getReward_btn)) << game.ShownModals();
        auto* tip = core::MainHintCtrl::instance->m_HookRewardTip;
        ASSERT_TRUE(tip->IsShown());
        EXPECT_NE(tip->tip_text.GetText().find(partner->name_text.GetText()), std::string::npos)
            << tip->tip_text.GetText();
        ASSERT_TRUE(game.Tap(tip->btnClose));
        ExpectNoFailures(game);
    }
}

}  // namespace
}  // namespace test
