// The skills of equipped heirlooms, the grooves' rules and the star-up.
#include <gtest/gtest.h>

#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "heirloom_fixture.h"
#include "progression/heirloom/equip_rules.h"
#include "progression/heirloom/star_up_rules.h"
#include "progression/links/links.h"
#include "progression/talent/talent_ctrl.h"

namespace {

using progression::HeirloomCtrl;

// Each test prepares its own table: LoadRows or WriteHeirlooms with LoadHeirlooms first, then Wear
// or Grant for entities of the loaded rows, then a call on Skills() or on the rules, and at last a
// look at Hero() or the registry.
class SkillTest : public test::HeirloomTest {
protected:
    /// Loads the rows once (a table is read once a runtime) for a life that has heirlooms open.
    void LoadRows(const std::vector<test::HeirloomRow>& rows) {
        WriteHeirlooms(rows);
        WriteBoxes({});
        LoadHeirlooms();
        // With this flag set no fired skill acts, so it has to be down before a test can see a
        // skill work.
        Save().tag_FirstTimeIn = false;
        progression::TalentData talents;
        talents.maxLv = talents.curLevel = 3;
        progression::TalentCtrl::Instance().Add(talents);
    }
    /// Equips one heirloom of a row alone.
    progression::HeirloomEntity& Wear(int id) {
        auto& entity = Grant(id);
        // The grooves hold mark numbers, not row ids. The whole list is replaced, so a second Wear
        // in the same test takes off the heirloom of the first.
        Registry().listEquip = {entity.MarkID(), HeirloomCtrl::kEmpty, HeirloomCtrl::kEmpty};
        // Skills look up what is worn in dicEquipEntity, so it has to be rebuilt after listEquip
        // is changed by hand.
        Registry().SetDicEquipEntity();
        return entity;
    }
    progression::HeirloomEntity& EquipOnly(test::HeirloomRow row) {
        LoadRows({row});
        return Wear(row.id);
    }
    core::Player& Hero() { return progression::links::Hero(); }
    progression::HeirloomSkill& Skills() { return Registry().heirloomSkill; }
};

struct ContinuousCase {
    int id;
    // Entries are split by semicolons, and each reads parameter index, star, type and value:
    // "1_0_double_20" gives parameter 1 at star 0 the value 20.
    std::string params;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*check)(const core::Player&);
};

class ContinuousSkillTest : public SkillTest, public ::testing::WithParamInterface<ContinuousCase> {};

TEST_P(ContinuousSkillTest, SetsItsModifierAtTheStartOfALife) {
    const auto& param = GetParam();
    EquipOnly({param.id, "SSR", 1, false, param.params, true, false, false, 2});
    // This call applies the skills whose row has the fourth field false. Those with it true are
    // fired one by one through ActEquipImdSkill.
    Skills().ActEquipNotImdSkill();
    param.check(Hero());
}

// The rows pin sign and scale as well as the target field: 1001 turns -20 into the fraction -0.2,
// 2001 turns 15 into -15, 3002 turns 30 into -30, while 4001 keeps 20 as it is.
INSTANTIATE_TEST_SUITE_P(
    Skills, ContinuousSkillTest,
    ::testing::Values(
        ContinuousCase{1001, "0_0_double_-20",
                       [](const core::Player& h) { EXPECT_DOUBLE_EQ(h.adjHeirloom_1001, -0.2); }},
        ContinuousCase{1002, "0_0_double_-30",
                       [](const core::Player& h) { EXPECT_DOUBLE_EQ(h.adjHeirloom_1002, -0.3); }},
        ContinuousCase{2001, "0_0_double_15", [](const core::Player& h) { EXPECT_FLOAT_EQ(h.adjMoodEventRate, -15); }},
        ContinuousCase{2002, "0_0_double_40",
                       [](const core::Player& h) { EXPECT_FLOAT_EQ(h.adjDailyEventReputationUp, 40); }},
        ContinuousCase{3001, "0_0_double_25",
                       [](const core::Player& h) { EXPECT_FLOAT_EQ(h.adjHouseReputationUp, 25); }},
        ContinuousCase{3002, "0_0_double_30",
                       [](const core::Player& h) { EXPECT_DOUBLE_EQ(h.adjFereIncidentCostSub_heirloom, -30); }},
        ContinuousCase{4001, "0_0_double_20",
                       [](const core::Player& h) { EXPECT_DOUBLE_EQ(h.adjGetTalentPointUp, 20); }},
        ContinuousCase{4005, "0_0_double_2;1_0_double_1.5",
                       [](const core::Player& h) {
                           // The row gives 2 and 1.5 and both limits must be the whole number 2,
                           // so cutting 1.5 down to 1 would fail here.
                           EXPECT_EQ(h.adjChildLimit, 2);
                           EXPECT_EQ(h.adjFereLimit, 2);
                       }},
        ContinuousCase{4008, "0_0_double_1.5;1_0_double_2",
                       [](const core::Player& h) {
                           // Unlike the limits of 4005, this parameter keeps its fraction.
                           EXPECT_DOUBLE_EQ(h.adjHeirloom_4008_0, 1.5);
                           EXPECT_EQ(h.adjHeirloom_4008_1, 2);
                       }}),
    [](const auto& info) { return std::to_string(info.param.id); });

TEST_F(SkillTest, NoSkillActsInTheFirstPlayModeOrWithoutEquipping) {
    EquipOnly({4010, "SSR", 1, true, "0_0_float_10"});
    Hero().money = 1000;
    // The heirloom is worn at this point, so the flag alone causes the refusal.
    Save().tag_FirstTimeIn = true;
    EXPECT_FALSE(Skills().ActEquipImdSkill(4010));
    Save().tag_FirstTimeIn = false;
    // Only the lookup is emptied and listEquip stays filled, which shows that the skill goes by
    // the lookup.
    Registry().dicEquipEntity.clear();
    EXPECT_FALSE(Skills().ActEquipImdSkill(4010));
    EXPECT_EQ(Hero().money, 1000);
}

TEST_F(SkillTest, AWindfallAtMarriageAddsAShareOfPositiveCashOnly) {
    EquipOnly({4010, "SSR", 1, true, "0_0_float_10"});
    Hero().money = 1000;
    EXPECT_TRUE(Skills().ActEquipImdSkill(4010));
    // Ten percent of 1000 is 100, so the cash becomes 1100.
    EXPECT_DOUBLE_EQ(Hero().money, 1100);
    Hero().money = -500;
    // The skill still reports that it acted, although a debt is left as it was. A true result
    // therefore does not mean that the money changed.
    EXPECT_TRUE(Skills().ActEquipImdSkill(4010));
    EXPECT_EQ(Hero().money, -500);
}

TEST_F(SkillTest, FreeRoomsComeOnlyToAnEmptyWarehouseAndStopAtTheLimit) {
    EquipOnly({3003, "SR", 1, true, "0_0_double_100;1_0_double_20", true, false, false, 2});
    // Parameter 0 is a chance of 100 and parameter 1 brings 20 rooms: 990 + 20 would be 1010, and
    // the count stops at 999.
    Hero().item_MaxCount = 990;
    EXPECT_TRUE(Skills().ActEquipImdSkill(3003));
    EXPECT_EQ(Hero().item_MaxCount, 999);
    // Once a year: the year turn arms it again.
    EXPECT_FALSE(Skills().ActEquipImdSkill(3003));
    // Arming the skill again takes the yearly block away, so the refusal that follows comes from
    // the count, which already stands at 999.
    progression::links::Run().tag_heirloomSkillEnable3003 = true;
    EXPECT_FALSE(Skills().ActEquipImdSkill(3003));
}

TEST_F(SkillTest, AFreePlotFollowsItsChance) {
    // The chance is 100 at star 0 and 0 at star 1, which makes both outcomes certain without
    // fixing the random numbers.
    LoadRows({{2003, "R", 1, true, "0_0_double_100;0_1_double_0"}});
    auto& plot = Wear(2003);
    EXPECT_TRUE(Skills().ActEquipImdSkill(2003));
    EXPECT_FLOAT_EQ(Hero().adjFreeBuyLand, 100);
    // The star is read when the skill fires, so changing it on the worn entity is enough and
    // nothing has to be equipped again.
    plot.saveData.star = 1;
    EXPECT_FALSE(Skills().ActEquipImdSkill(2003));
}

TEST_F(SkillTest, AContinuousSkillCannotBeFiredAndAMissingParameterDoesNotAct) {
    // Three different reasons to refuse: 4001 is not a fired skill, 4006 has its parameter only
    // for star 1 while a granted heirloom has star 0, and 4009 has the wrong type.
    LoadRows({{4001, "SSR", 1, false, "0_0_double_20"},
              {4006, "SSR", 1, true, "0_1_double_100"},
              {4009, "SSR", 1, true, "0_0_double_100;1_0_double_1", true, false, false, 2}});
    Wear(4001);
    EXPECT_FALSE(Skills().ActEquipImdSkill(4001));
    Wear(4006);
    EXPECT_FALSE(Skills().ActEquipImdSkill(4006));
    // 4009 reads floats: a double is refused rather than read wrongly.
    Wear(4009);
    EXPECT_FALSE(Skills().ActEquipImdSkill(4009));
}

// --- Grooves ------------------------------------------------------------------------------------------------

TEST_F(SkillTest, TwoHeirloomsOfOneKindCannotBothBeWornAndGroovesFillFromTheLowestOpen) {
    WriteHeirlooms({{1001, "N"}, {2001, "R"}});
    WriteBoxes({});
    LoadHeirlooms();
    auto& a = Grant(1001);
    auto& b = Grant(1001);
    auto& c = Grant(2001);
    std::vector<std::int32_t> grooves{a.MarkID(), HeirloomCtrl::kEmpty, HeirloomCtrl::kEmpty};
    // The copies now differ in mark number and in star, so the clash found below can only come
    // from their common row.
    b.saveData.star = 2;
    EXPECT_TRUE(progression::EquipRules::CheckSameEquip(grooves, b));
    EXPECT_FALSE(progression::EquipRules::CheckSameEquip(grooves, c));
    // Grooves 1 and 2 are empty but locked, and the open one is taken, so there is no place: -1.
    EXPECT_EQ(progression::EquipRules::GetFreeGrooveIndex(grooves, {1, 0, 0}), -1);
    EXPECT_EQ(progression::EquipRules::GetFreeGrooveIndex({a.MarkID(), -1, c.MarkID()}, {1, 1, 1}), 1);
    EXPECT_EQ(progression::EquipRules::GetFreeGrooveIndex({-1, b.MarkID(), c.MarkID()}, {1, 1, 1}), 0);
}

TEST_F(SkillTest, AGrooveOpensForItsPriceExactly) {
    PlayerPrfsTools::GetUserData();
    Save().diamond = 200;
    EXPECT_TRUE(progression::EquipRules::UnlockGroove(Save(), 2, 200));
    EXPECT_EQ(Save().diamond, 0);
    // Groove 2 opens while groove 1 stays locked, so the grooves need not be bought in order.
    EXPECT_EQ(Save().heirloomEquipGrooveUnlockSave.listUnlock, (std::vector<std::int32_t>{1, 0, 1}));
    // The first purchase left 0 diamonds, so the second is refused for its price.
    EXPECT_FALSE(progression::EquipRules::UnlockGroove(Save(), 1, 200));
}

// --- Star-up ---------------------------------------------------------------------------------------------------

TEST_F(SkillTest, TheStarUpAsksInOrderAndEatsItsMaterials) {
    using progression::StarUpRules::Check;
    namespace StarUp = progression::StarUpRules;
    WriteHeirlooms({{1001, "N"}, {3001, "SR"}, {4001, "SSR"}});
    WriteBoxes({});
    LoadHeirlooms();
    auto& target = Grant(3001);
    auto& m1 = Grant(1001);
    auto& m2 = Grant(4001);
    const int eatenNumber = m1.MarkID();
    // The checks are tried in their order: a missing target is reported first, then an empty
    // material slot, and a worn material only when all places are filled.
    EXPECT_EQ(StarUp::CheckUpStar(nullptr, {&m1, &m2}), Check::PutFirst);
    EXPECT_EQ(StarUp::CheckUpStar(&target, {&m1, nullptr}), Check::PutFull);
    // Being worn is recorded twice, on the entity and in listEquip, and both are set so that they
    // agree.
    m1.saveData.tag_equip = true;
    Registry().listEquip = {eatenNumber, HeirloomCtrl::kEmpty, HeirloomCtrl::kEmpty};
    EXPECT_EQ(StarUp::CheckUpStar(&target, {&m1, &m2}), Check::AskEquipped);
    // Calling this after AskEquipped plays the player's yes. Both materials leave the registry
    // here, so only the target may be used from now on.
    StarUp::ActUpStar(target, {&m1, &m2});
    EXPECT_EQ(target.Star(), 1);
    EXPECT_EQ(Registry().listCurHeirloom.size(), 1u);
    EXPECT_TRUE(Registry().GetCurHeirloomList(HeirloomQuality::ALL).size() == 1);
    // The eaten heirloom was worn, so its groove has to be emptied or it would keep the number of
    // an heirloom that is gone.
    EXPECT_EQ(Registry().listEquip[0], HeirloomCtrl::kEmpty);
    // The test makes no save call of its own before the restart, so the raised star and the
    // emptied groove must already have been kept.
    Restart();
    LoadHeirlooms();
    ASSERT_EQ(Registry().listCurHeirloom.size(), 1u);
    EXPECT_EQ(Registry().listCurHeirloom.front()->Star(), 1);
    EXPECT_EQ(Save().heirloomSaveList.listEquip[0], HeirloomCtrl::kEmpty);
}

TEST_F(SkillTest, OnlyHeirloomsOfThePlacedStarMayJoinAndTheTopStarIsRefused) {
    namespace StarUp = progression::StarUpRules;
    WriteHeirlooms({{1001, "N"}});
    WriteBoxes({});
    LoadHeirlooms();
    auto& target = Grant(1001);
    auto& other = Grant(1001);
    other.saveData.star = 1;
    // With nothing placed yet there is no star to match, so the first heirloom is accepted.
    EXPECT_TRUE(StarUp::CanPlace(target, {}));
    // The placed one has star 0 and the candidate star 1. Null entries are slots that are still
    // empty.
    EXPECT_FALSE(StarUp::CanPlace(other, {&target, nullptr, nullptr}));
    // Star 4 is the top. The limit is the answer even though the material's star does not match
    // the target's either.
    target.saveData.star = 4;
    EXPECT_EQ(StarUp::CheckUpStar(&target, {&other}), StarUp::Check::AtStarLimit);
}

}  // namespace
