// The shipped tables as the game loads them: the trees of talents, the missions a day can draw, and the
// odds of the boxes.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "foundation/save/player_prfs_tools.h"
#include "play_fixture.h"
#include "progression/achievement/achievement_data.h"
#include "progression/heirloom/heirloom_ctrl.h"
#include "progression/mission/daily_mission_rules.h"
#include "progression/talent/talent_ctrl.h"

namespace {

using test::GameFixture;

class ShippedContent : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.WaitForMenu()); }
    GameFixture game{{.save = GameFixture::NamedPlayer()}};
};

TEST_F(ShippedContent, FifteenTalentsGrowInFiveTreesOfThree) {
    const auto& talents = progression::TalentCtrl::Instance();
    ASSERT_EQ(talents.listTalentItem.size(), 15u);
    ASSERT_EQ(talents.dicTree.size(), 5u);
    std::set<int> ids;
    for (const auto& [tree, chain] : talents.dicTree) {
        ASSERT_EQ(chain.size(), 3u);
        EXPECT_EQ(chain[0]->formerLeaf, nullptr);
        EXPECT_EQ(chain[1]->formerLeaf, chain[0]);
        EXPECT_EQ(chain[2]->formerLeaf, chain[1]);
        for (const auto* talent : chain) {
            ids.insert(talent->ID);
            EXPECT_EQ(talent->maxLv, 10);
        }
    }
    EXPECT_EQ(*ids.begin(), 1001);
    EXPECT_EQ(*ids.rbegin(), 1015);
    // The talent guide's first purchase must be affordable with a new save's points.
    EXPECT_LE(talents.dicTree.at(1)[0]->CostFrom(0), 180);
}

TEST_F(ShippedContent, EveryMissionADayCanDrawHasAnEventThatAdvancesIt) {
    // The achievements that some event reports: one-shots, the reputation target, ranked play, the star-up,
    // the port's ships, the boxes, industries at their top, goods sold at a profit and a talent level.
    auto reported = [](int id) {
        return (id >= 1001 && id <= 1012) || id == 1050 || (id >= 1015 && id <= 1043) || id == 1049;
    };
    int drawable = 0;
    for (const auto& row : progression::AchievementDataDBModel::Instance().GetList()) {
        if (!row.tag_singleRound || (row.grade != 1 && row.grade != 2)) continue;
        ++drawable;
        EXPECT_TRUE(reported(row.markID)) << row.markID;
        EXPECT_GT(row.value, 0) << row.markID;
        // An industry mission is reported with the industry's top level, 10.
        if (row.markID >= 1020 && row.markID <= 1031) {
            EXPECT_LE(row.value, 10) << row.markID;
        }
    }
    EXPECT_GT(drawable, 20);
    progression::DailyMissionRules rules;
    rules.InitMission(PlayerPrfsTools::PlayData().dailyMissionData);
    EXPECT_GE(rules.temp_ID_MissionList_Grade_1.size(), 2u);
    EXPECT_GE(rules.temp_ID_MissionList_Grade_2.size(), 1u);
}

TEST_F(ShippedContent, BoxesDrawQualitiesAtTheOddsTheyShow) {
    auto& registry = progression::HeirloomCtrl::Instance();
    for (int box : {0, 1}) {
        const auto& rows = box == 0 ? registry.listSilverBoxTriggerData : registry.listGoldBoxTriggerData;
        double total = 0;
        for (const auto& row : rows) total += row.weight;
        constexpr int kDraws = 30000;
        std::map<HeirloomQuality, int> drawn;
        for (int i = 0; i < kDraws; ++i) {
            auto* pool = registry.RollBox(box);
            ASSERT_NE(pool, nullptr);
            ++drawn[progression::HeirloomCtrl::DrawFromPool(*pool)->quality];
        }
        for (const auto& row : rows)
            EXPECT_NEAR(static_cast<double>(drawn[row.quality]) / kDraws, row.weight / total, 0.012)
                << "box " << box << " quality " << row.qualityName;
    }
}

}  // namespace
