// The talent tree: the refund after a version change, buying levels, the red point, the unlock gates
// reached by purchase, and every talent's effect on a new life.
#include <gtest/gtest.h>

#include "core/hero/player.h"
#include "engine/numbers.h"
#include "progression/links/links.h"
#include "progression/talent/talent_ctrl.h"
#include "progression/talent/talent_data.h"
#include "progression_fixture.h"

namespace {

// Checks the talent tree on small tables, from loading a save to the changes a talent makes to the
// hero. Load writes the rows, reads the save and then runs the model's Init, which sets each
// talent's level from the saved leaves. After that the tests reach talents by markID through
// TalentCtrl and either buy levels or set curLevel directly; ActSkill then carries the levels over
// to the hero. The eight fixed columns come first, so index 8 is the level 1 value and index 18
// the price of the first level, positions the tests use to overwrite single cells.
const std::vector<std::string> kColumns = [] {
    std::vector<std::string> columns{"ID", "markID", "name", "treeID", "leafID", "logic", "iconPath", "maxLv"};
    for (int i = 0; i < 10; ++i) columns.push_back("listProperty_" + std::to_string(i));
    for (int i = 0; i < 10; ++i) columns.push_back("listCost_" + std::to_string(i));
    return columns;
}();

/// A row whose level k is worth `value` x k and costs 10 x (k + 1) from level k.
std::vector<std::string> Row(int id, int markID, int tree, int maxLv = 5, double value = 1) {
    std::vector<std::string> row{
        std::to_string(id),   std::to_string(markID), "n", std::to_string(tree), "0", "解锁条件*每级？成", "i",
        std::to_string(maxLv)};
    // Level k's value lands at index 7 + k, so level 1 is at 8 and level 10 at 17.
    for (int k = 1; k <= 10; ++k) row.push_back(engine::FormatDouble(value * k));
    // The price of going up from level k lands at index 18 + k: 10 from level 0, 20 from level 1,
    // 100 from level 9.
    for (int k = 0; k < 10; ++k) row.push_back(std::to_string(10 * (k + 1)));
    return row;
}

class TalentTest : public test::ProgressionTest {
protected:
    // The order matters: Init works on the saved version and leaves, so the table must be on disk
    // and the save read before it runs.
    void Load(const test::Table& rows) {
        WriteTable("Talent/TalentData", kColumns, rows);
        PlayerPrfsTools::GetUserData();
        progression::TalentDataDBModel::Instance().Init();
    }
    progression::TalentCtrl& Talents() { return progression::TalentCtrl::Instance(); }
    // The result of Find is dereferenced unchecked, so markID must belong to a row that has been
    // loaded.
    progression::TalentData& Talent(int markID) { return *Talents().Find(markID); }
};

TEST_F(TalentTest, AFreshSaveRefundsNothingAndStartsEveryTalentAtLevelZero) {
    Load({Row(1001, 11, 1), Row(1002, 12, 1), Row(1003, 13, 2)});
    EXPECT_EQ(Save().talentPoint, 180);
    EXPECT_EQ(Talents().SummedLevel(), 0);
    // Talents 11 and 12 share tree 1 and are linked in the order of their rows; 13 is alone in
    // tree 2 and has no neighbour.
    EXPECT_EQ(Talent(12).formerLeaf, &Talent(11));
    EXPECT_EQ(Talent(11).nextLeaf, &Talent(12));
    EXPECT_EQ(Talent(13).formerLeaf, nullptr);
}

TEST_F(TalentTest, AVersionChangeGivesBackEveryPointOnCurrentAndRetiredTalents) {
    Save().talentVersion = "0.9";
    // Each leaf is a markID with its level: two levels of 11, three of the retired 7 and one of
    // 13.
    Save().talentSave.allLeaves = {{11, 2}, {7, 3}, {13, 1}};
    // With the store emptied, the read inside Load finds no saved entry, and the refund is worked
    // out from the leaves set in memory above.
    values->clear();
    // The retired talent 7 still has a row, which supplies the prices for its refund.
    Load({Row(500, 7, 9), Row(1001, 11, 1), Row(1003, 13, 2)});
    // Level 2 cost 10 + 20, level 3 of the retired one 10 + 20 + 30, level 1 cost 10.
    EXPECT_EQ(Save().talentPoint, 180 + 30 + 60 + 10);
    EXPECT_EQ(Save().talentVersion, "1.0.0");
    EXPECT_EQ(Talents().SummedLevel(), 0);
    // The refund also takes the retired leaf out of the save, so its points cannot be given back a
    // second time.
    EXPECT_EQ(progression::TalentDataDBModel::MatchLeaf(Save().talentSave.allLeaves, 7), nullptr);
}

TEST_F(TalentTest, AnUnchangedVersionKeepsLevelsAndRetiredLeaves) {
    // Reading the save first settles its version. The leaves are added afterwards, so Load meets
    // no version change and gives nothing back.
    PlayerPrfsTools::GetUserData();
    Save().talentSave.allLeaves = {{11, 2}, {7, 3}};
    Load({Row(500, 7, 9), Row(1001, 11, 1)});
    EXPECT_EQ(Talent(11).curLevel, 2);
    EXPECT_NE(progression::TalentDataDBModel::MatchLeaf(Save().talentSave.allLeaves, 7), nullptr);
    EXPECT_EQ(Save().talentPoint, 180);
}

TEST_F(TalentTest, ADamagedLevelIsKeptWithinTheTalentsRange) {
    PlayerPrfsTools::GetUserData();
    // One level lies above the maximum of 5 and one below zero; they come out as 5 and 0.
    Save().talentSave.allLeaves = {{11, 99}, {12, -4}};
    Load({Row(1001, 11, 1, 5), Row(1002, 12, 2, 5)});
    EXPECT_EQ(Talent(11).curLevel, 5);
    EXPECT_EQ(Talent(12).curLevel, 0);
}

TEST_F(TalentTest, BuyingWithExactlyThePriceLeavesNothingAndIsKeptAfterARestart) {
    Load({Row(1001, 11, 1)});
    // Exactly the price of level 1, so a comparison that asked for more than the price would fail
    // here.
    Save().talentPoint = 10;
    EXPECT_EQ(progression::BuyTalentLevel(Talent(11), Save()), progression::TalentBuyResult::Bought);
    EXPECT_EQ(Save().talentPoint, 0);
    EXPECT_EQ(Talent(11).curLevel, 1);
    // The next level costs 20 and nothing is left; a refused purchase must leave the level alone.
    EXPECT_EQ(progression::BuyTalentLevel(Talent(11), Save()), progression::TalentBuyResult::NotEnoughPoints);
    EXPECT_EQ(Talent(11).curLevel, 1);

    Restart();
    // The new runtime needs the table loaded again before the saved level can show on a talent.
    Load({Row(1001, 11, 1)});
    EXPECT_EQ(Talent(11).curLevel, 1);
    EXPECT_EQ(Save().talentPoint, 0);
}

TEST_F(TalentTest, ALockedOrToppedTalentIsNotOffered) {
    // With a maximum of 1, a single purchase both tops talent 11 and opens talent 12 behind it.
    Load({Row(1001, 11, 1, 1), Row(1002, 12, 1, 1)});
    // Far more than any price here, so a refusal must come from the lock or the maximum and not
    // from the points.
    Save().talentPoint = 1000;
    EXPECT_EQ(progression::BuyTalentLevel(Talent(12), Save()), progression::TalentBuyResult::NotOffered);
    EXPECT_EQ(progression::BuyTalentLevel(Talent(11), Save()), progression::TalentBuyResult::Bought);
    EXPECT_EQ(progression::BuyTalentLevel(Talent(11), Save()), progression::TalentBuyResult::NotOffered);
    EXPECT_EQ(progression::BuyTalentLevel(Talent(12), Save()), progression::TalentBuyResult::Bought);
}

TEST_F(TalentTest, TheRedPointLightsOnlyUpToLevelFourAndSkipsLockedTalents) {
    auto pricey = Row(1001, 11, 1, 10);
    // Raises all ten prices of the first talent to 100, so with 10 points the second talent is the
    // one that can be afforded.
    for (int k = 0; k < 10; ++k) pricey[18 + k] = "100";
    Load({pricey, Row(1002, 12, 1, 10)});
    // The second talent's first level costs 10, but it is locked while the first is at level 0.
    EXPECT_FALSE(progression::TalentRedPointDue(Talents(), 10, 4));
    // Level 4 of the first talent opens the second, whose first level costs 10: enough with 10
    // points, too little with 9.
    Talent(11).curLevel = 4;
    EXPECT_TRUE(progression::TalentRedPointDue(Talents(), 10, 4));
    EXPECT_FALSE(progression::TalentRedPointDue(Talents(), 9, 4));
    // The second talent is still open, at level 0 and affordable, so it is the first talent's
    // fifth level that puts the light out. The limit of 4 does not look at the offered talent
    // alone.
    Talent(11).curLevel = 5;
    EXPECT_FALSE(progression::TalentRedPointDue(Talents(), 10, 4));
}

TEST_F(TalentTest, TheDescriptionShowsTheValueAndTheLockShowsTheCondition) {
    // The star is dropped and the full-width question mark gives way to the value. The condition
    // in the next check is the part before the star.
    EXPECT_EQ(progression::TalentDescription("解锁条件*每级？成", 12.5), "解锁条件每级12.5成");
    EXPECT_EQ(progression::TalentUnlockCondition("解锁条件*每级？成"), "解锁条件");
}

// --- Effects on a new life -------------------------------------------------------------------------------

struct EffectCase {
    // Serves as ID, as markID and as the name of the test case, so it must be unique in the list.
    int id;
    double value;  // at level 1
    // A plain function pointer takes only lambdas that capture nothing, which is why the value is
    // passed in and the baseline is a constant outside.
    void (*check)(const core::Player&, double value);
};

class TalentEffectTest : public TalentTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(TalentEffectTest, ALevelChangesTheLifeAsItsTextSays) {
    const auto& param = GetParam();
    auto row = Row(param.id, param.id, 1, 10, 1);
    // Replaces the level 1 value alone; the higher levels keep what Row gave them.
    row[8] = engine::FormatDouble(param.value);
    Load({row});
    auto& hero = progression::links::Hero();
    // Sets the level directly, so the effect is tested without points or a purchase. ActSkill must
    // follow, since the hero is changed there.
    Talent(param.id).curLevel = 1;
    Talents().ActSkill();
    param.check(hero, param.value);
}

// A default hero as the baseline. Checks that add to it keep holding when a default changes.
const core::Player kPlain{};

// The cases pin down each effect's unit. Some values are percentages stored as fractions: 8
// becomes 0.08, 15 becomes -0.15 as a cost reduction, and 10 leaves a rate of 1 - 0.10 = 0.9.
// Others, such as 6, 5 and 7, are stored as they stand. Counts become whole numbers, 20.5 adding
// 20 slots and 2.5 adding 2 years.
INSTANTIATE_TEST_SUITE_P(
    EveryTalent, TalentEffectTest,
    ::testing::Values(
        EffectCase{1001, 50000, [](const core::Player& h, double v) { EXPECT_EQ(h.money, kPlain.money + v); }},
        EffectCase{1002, 8, [](const core::Player& h, double) { EXPECT_DOUBLE_EQ(h.discount_BuyLand_talent, 0.08); }},
        EffectCase{1003, 6, [](const core::Player& h, double) { EXPECT_DOUBLE_EQ(h.industryCloseReturnRate, 6); }},
        EffectCase{1004, 2, [](const core::Player& h, double) { EXPECT_DOUBLE_EQ(h.industryIncomeMul_talent, 0.02); }},
        EffectCase{1005, 20.5,
                   [](const core::Player& h, double) { EXPECT_EQ(h.item_MaxCount, kPlain.item_MaxCount + 20); }},
        EffectCase{1006, 30, [](const core::Player& h, double) { EXPECT_EQ(h.reputation, 30); }},
        EffectCase{1007, 5, [](const core::Player& h, double) { EXPECT_DOUBLE_EQ(h.sealItemUpRate, 5); }},
        EffectCase{1008, 4, [](const core::Player& h, double) { EXPECT_FLOAT_EQ(h.adjTalent1008, 4); }},
        EffectCase{1009, 10, [](const core::Player& h, double) { EXPECT_FLOAT_EQ(h.rollNullFereRate, 0.9f); }},
        EffectCase{1010, 15,
                   [](const core::Player& h, double) { EXPECT_DOUBLE_EQ(h.adjFereIncidentCostSub_talent, -0.15); }},
        EffectCase{1011, 12, [](const core::Player& h, double) { EXPECT_DOUBLE_EQ(h.discoun_house_talent, 0.12); }},
        EffectCase{1012, 25, [](const core::Player& h, double) { EXPECT_DOUBLE_EQ(h.adjChildGrowUpRateMul, 0.25); }},
        EffectCase{1013, 7, [](const core::Player& h, double) { EXPECT_FLOAT_EQ(h.gamblingRate, 7); }},
        EffectCase{1014, 20, [](const core::Player& h, double) { EXPECT_DOUBLE_EQ(h.rateForTalentPoint_talent, 0.2); }},
        EffectCase{1015, 2.5, [](const core::Player& h, double) { EXPECT_EQ(h.year_Max, kPlain.year_Max + 2); }}),
    [](const auto& info) { return std::to_string(info.param.id); });

TEST_F(TalentTest, RetirementYearsTakeTheEvenNeighbourOfAHalf) {
    auto row = Row(1015, 1015, 1, 10);
    // Together with the 2.5 case above this fixes the rounding: 2.5 gives 2 and 3.5 gives 4.
    // Cutting off the fraction would give 3 here, and rounding halves up would give 3 there.
    row[8] = "3.5";
    Load({row});
    auto& hero = progression::links::Hero();
    const int before = hero.year_Max;
    Talent(1015).curLevel = 1;
    Talents().ActSkill();
    EXPECT_EQ(hero.year_Max, before + 4);
}

TEST_F(TalentTest, AtLevelZeroALifeStartsPlain) {
    std::vector<std::vector<std::string>> rows;
    // Each talent gets a tree of its own, so none is locked behind another and level zero is the
    // one reason for having no effect.
    for (int id = 1001; id <= 1015; ++id) rows.push_back(Row(id, id, id));
    Load(rows);
    auto& hero = progression::links::Hero();
    Talents().ActSkill();
    EXPECT_EQ(hero.money, kPlain.money);
    EXPECT_EQ(hero.reputation, kPlain.reputation);
    EXPECT_EQ(hero.item_MaxCount, kPlain.item_MaxCount);
    EXPECT_EQ(hero.year_Max, kPlain.year_Max);
    EXPECT_EQ(hero.discount_BuyLand_talent, 0.0);
    EXPECT_EQ(hero.sealItemUpRate, 0.0);
}

}  // namespace
