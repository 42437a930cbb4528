// The heirloom registry: grants and instance numbers, the pools and their pick, the life's equipped map,
// skill texts, and a damaged save at load.
#include <gtest/gtest.h>

#include "heirloom_fixture.h"
#include "progression/heirloom/weighted_pick.h"
#include "progression/talent/talent_ctrl.h"

namespace {

using progression::HeirloomCtrl;

// Checks the heirloom registry on a seven-row table, from granting and removing through the box
// pools to the equipped map and the repair of a loaded save. The registry keeps the live entities
// beside their records in the save, and the instance number of a grant ties the two to the equip
// slots. SetUp writes the tables and loads them, so a test that calls Restart must call
// LoadHeirlooms before it uses the registry again.
class RegistryTest : public test::HeirloomTest {
protected:
    void SetUp() override {
        WriteHeirlooms({{1001, "N"},
                        {2001, "R"},
                        {3001, "SR"},
                        {4001, "SSR"},
                        {4002, "SSR"},
                        {4007, "SSR", 1, false, "", true, true, true},
                        {1002, "N", 1, false, "", false}});
        WriteBoxes({{"1001", "N", "60", ""}, {"1002", "R", "40", ""}, {"2001", "SSR", "1", ""}});
        LoadHeirlooms();
    }
    // Adds one more talent and does not replace earlier ones, so repeated calls sum up.
    void SetSummedLevel(int level) {
        progression::TalentData talent;
        talent.maxLv = level;
        talent.curLevel = level;
        progression::TalentCtrl::Instance().Add(talent);
    }
};

TEST_F(RegistryTest, GrantsTakeRisingNumbersThatAreNeverReused) {
    EXPECT_EQ(Save().heirloomSaveList.curMarkID, 0);
    auto& first = Grant(2001);
    auto& second = Grant(2001);
    EXPECT_EQ(first.MarkID(), 0);
    EXPECT_EQ(second.MarkID(), 1);
    EXPECT_EQ(second.Star(), 0);
    EXPECT_EQ(Registry().listCurHeirloomR.size(), 2u);
    EXPECT_EQ(Save().heirloomSaveList.listHeirloomSaveR.size(), 2u);
    // Removing number 1 does not free it: the next grant takes 2.
    Registry().RemoveHeirloomEntity(1);
    EXPECT_EQ(Grant(1001).MarkID(), 2);
    EXPECT_EQ(Registry().Find(1), nullptr);
}

TEST_F(RegistryTest, GrantsAreKeptAfterARestart) {
    Grant(3001);
    Grant(1001);
    Restart();
    LoadHeirlooms();
    ASSERT_EQ(Registry().listCurHeirloom.size(), 2u);
    // 3001 was granted first, so it must come back with number 0, and the counter must stand at 2
    // for the next grant.
    EXPECT_EQ(Registry().listCurHeirloomSR.front()->MarkID(), 0);
    EXPECT_EQ(Save().heirloomSaveList.curMarkID, 2);
}

TEST_F(RegistryTest, UnusedRowsAndRewardRowsStayOutOfThePools) {
    EXPECT_EQ(Registry().GetRow(1002), nullptr);
    EXPECT_EQ(Registry().listRollBoxN.size(), 1u);
    // 4002 is written with the same flags as 4001 and is still left out, so its row alone does not
    // explain its absence. 4007 is marked as a ranked reward.
    EXPECT_EQ(Registry().listRollBoxSSR.size(), 1u);
    EXPECT_EQ(Registry().listRollBoxSSR.front().ID, 4001);
    // The rows that no box gives can still be granted by their ID.
    EXPECT_NE(Registry().AddHeirloomEntity(*Registry().GetRow(4002), false), nullptr);
    EXPECT_NE(Registry().AddHeirloomEntity(*Registry().GetRow(4007), false), nullptr);
}

TEST_F(RegistryTest, TheListOfEveryQualityStartsWithTheBestAndIsNewEachTime) {
    Grant(1001);
    Grant(4001);
    Grant(2001);
    Grant(3001);
    // The grants were made in mixed order, so sorting by instance number could not give this
    // result.
    const auto all = Registry().GetCurHeirloomList(HeirloomQuality::ALL);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0]->ID(), 4001);
    EXPECT_EQ(all[1]->ID(), 3001);
    EXPECT_EQ(all[2]->ID(), 2001);
    EXPECT_EQ(all[3]->ID(), 1001);
}

struct Weighted {
    float weight;
    float rollRate = 0;
};

TEST(WeightedPick, ARowOfWeightZeroIsOnlyDrawnAsTheLastAtTheTotal) {
    std::vector<Weighted> rows{{0}, {0}, {5}};
    progression::CalAllRollWeight(rows);
    // The running totals are 0, 0 and 5. A draw of 0 must skip both empty rows, and a draw of 5,
    // the total itself, falls to the last row.
    for (float r : {0.0f, 2.5f, 5.0f}) EXPECT_EQ(progression::PickAt(rows, r), 2u);
    std::vector<Weighted> gap{{5}, {0}, {5}};
    progression::CalAllRollWeight(gap);
    // Steps of 0.25 are exact in binary, so the loop really hits 5, the border where the empty row
    // lies, and the total of 10.
    for (float r = 0; r <= 10; r += 0.25f) EXPECT_NE(progression::PickAt(gap, r), 1u) << r;
    std::vector<Weighted> tail{{5}, {0}};
    progression::CalAllRollWeight(tail);
    // Here the last row is the empty one, and a draw equal to the total still ends on it.
    EXPECT_EQ(progression::PickAt(tail, 5.0f), 1u);
    // An empty table gives no index at all, so callers have to test the result before using it.
    EXPECT_FALSE(progression::PickAt(std::vector<Weighted>{}, 0.0f).has_value());
}

TEST_F(RegistryTest, HeirloomsActOnlyOnceTheTalentsOpenThem) {
    for (int id : {1001, 2001, 3001}) Grant(id);
    Registry().listEquip = {0, 1, 2};
    SetSummedLevel(2);
    Registry().SetDicEquipEntity();
    EXPECT_TRUE(Registry().dicEquipEntity.empty());
    // This adds to the 2 from before, making 3, the level at which the three worn heirlooms start
    // to act.
    SetSummedLevel(1);
    Registry().SetDicEquipEntity();
    EXPECT_EQ(Registry().dicEquipEntity.size(), 3u);
    EXPECT_NE(Registry().Equipped(2001), nullptr);
}

TEST_F(RegistryTest, AnEatenEquippedHeirloomIsSkippedAtTheNextLifeStart) {
    Grant(1001);
    Grant(2001);
    Registry().listEquip = {0, 1, HeirloomCtrl::kEmpty};
    // Number 0 was equipped before it was removed. The life start must pass over it and still take
    // in number 1.
    Registry().RemoveHeirloomEntity(0);
    SetSummedLevel(3);
    Registry().SetDicEquipEntity();
    EXPECT_EQ(Registry().dicEquipEntity.size(), 1u);
}

TEST_F(RegistryTest, TheSkillTextShowsTheParametersOfTheCurrentStar) {
    auto& entity = Grant(3001);
    EXPECT_EQ(entity.ParamText(0), "10");
    // The default parameters are 10 plus the star, so star 2 gives 12. The getters read the star
    // at each call, so the change shows at once.
    entity.saveData.star = 2;
    EXPECT_EQ(entity.ParamText(0), "12");
    EXPECT_EQ(entity.ParamDouble(0), 12.0);
    // The parameter is declared as a double, and asking for a float gives nothing instead of a
    // converted value.
    EXPECT_FALSE(entity.ParamFloat(0).has_value());
}

TEST_F(RegistryTest, ADamagedSaveLosesOnlyWhatCannotBeKept) {
    auto& saved = Save().heirloomSaveList;
    // Star 9 is above the limit of 4 and is cut to it, while 9999 has no row and is dropped. The R
    // entry below repeats number 4 and loses to this one.
    saved.listHeirloomSaveN = {{1001, 4, false, HeirloomQuality::N, 9}, {9999, 5, false, HeirloomQuality::N, 0}};
    saved.listHeirloomSaveR = {{2001, 4, false, HeirloomQuality::R, 0}};
    saved.listEquip = {4};
    saved.curMarkID = 2;
    Save().heirloomEquipGrooveUnlockSave.listUnlock = {1};
    PlayerPrfsTools::SaveHeirloomData();
    PlayerPrfsTools::SaveUserData(Save());
    Restart();
    LoadHeirlooms();
    ASSERT_EQ(Registry().listCurHeirloom.size(), 1u);
    EXPECT_EQ(Registry().listCurHeirloom.front()->Star(), 4);
    EXPECT_EQ(Registry().listEquip, (std::vector<std::int32_t>{4, -1, -1}));
    // Lists that are too short are filled up to three slots, with -1 for no heirloom and 0 for a
    // locked groove.
    EXPECT_EQ(Save().heirloomEquipGrooveUnlockSave.listUnlock, (std::vector<std::int32_t>{1, 0, 0}));
    // A later grant must not repeat the kept number 4.
    EXPECT_EQ(Grant(2001).MarkID(), 5);
}

}  // namespace
