// Every partner's marriage condition, its skill once married, and what its divorce undoes, as one table.
// Conditions that only another feature can make true (industries, houses, the army) are waived here; the
// rest are made false and then true.
#include <functional>
#include <string>

#include "economy/house/house_ctrl.h"
#include "economy/house/house_data.h"
#include "family/dating/date_fere_msg.h"
#include "family/family_fixture.h"
#include "family/partners/fere_ps_1000.h"
#include "family/partners/fere_ps_2000.h"
#include "family/partners/fere_ps_3007.h"
#include "foundation/save/player_prfs_tools.h"

namespace {

using test::FamilyLife;

// Adds the steps every skill check repeats: wedding, divorce and the yearly effects. The members
// are public, and Hub is made public again by the using line, because the table's callbacks and
// the free function ExpectNoYearlyChange reach them through a PartnerSkills reference, not as
// members.
class PartnerSkills : public FamilyLife {
protected:
public:
    using FamilyLife::Hub;

    family::FerePersonBase& Partner(int id) {
        auto* fere = Dating().Find(id);
        EXPECT_NE(fere, nullptr) << id;
        return *fere;
    }
    // Reads parameter n at the partner's current skill level, so the expectations follow the skill
    // table instead of repeating its numbers. The value comes back unscaled: callers divide by 100
    // where the table holds a percentage and multiply by 10000 where it counts in ten thousands.
    double P(const family::FerePersonBase& fere, int n) const {
        return fere.GetParam(n, fere.curSkillLevel)->GetCommonValue_Double();
    }
    // Goes straight to the wedding without dating; the caller has to settle the marriage condition
    // first. The flag is set before Marry runs, and MarryAndCombine then does the family's side.
    void Wed(family::FerePersonBase& fere) {
        fere.tag_Marry = true;
        fere.Marry();
        family::MarryAndCombine(fere);
    }
    void Part(family::FerePersonBase& fere) {
        fere.Divorce();
        // Partner 3007 is left out of the removal; no test in this fixture parts from it. The
        // combination and the skill multiplier are worked out after the list has changed, so that
        // they see the family without the partner.
        if (fere.ID != 3007) Hero().AddOrRemoveFere(fere, false);
        Hero().CombineFere();
        Hero().UpdateFereSkillMul();
    }
    void Year() { Hub().ExtraAppointmentEventForEveryYear(); }
    /// Runs the yearly effects until `hit` holds, for skills that act by chance.
    bool YearsUntil(const std::function<bool()>& hit, int most = 200) {
        // Each year is run before `hit` is asked, so at least one year passes, and on success the
        // state is still that of the year that hit. The limit turns a skill that never acts into a
        // failed check instead of an endless loop; an effect with a 5 % yearly chance would miss
        // 200 times in a row about 0.0035 % of the time.
        for (int i = 0; i < most; ++i) {
            Year();
            if (hit()) return true;
        }
        return false;
    }
};

// One row of the table. The loop calls `condition` with false and then true, so the state it
// leaves is the one the wedding starts from. Only `condition` may be empty; the other two are
// called without a check.
struct SkillCase {
    int id;
    /// Makes the partner's own condition false or true; empty when only a waiver can make it true here.
    std::function<void(bool)> condition;
    /// Checks the skill right after the wedding (and its yearly effect).
    std::function<void(PartnerSkills&, family::FerePersonBase&)> married;
    /// Checks what the divorce left.
    std::function<void(PartnerSkills&, family::FerePersonBase&)> divorced;
};

// A free function, so that ExpectNoYearlyChange, which is no member of the fixture, can reach the
// player too.
core::Player& Hero() { return core::Player::Instance(); }
/// The goods that partner 1001 gives each year.
constexpr int kRice = 1008;

// Runs one more year and expects cash, reputation and item_MaxCount to stay as they were. A skill
// that moves another value needs its own check after the divorce, as 2001 has for its price. No
// other partner with a yearly effect on these three may be at home.
void ExpectNoYearlyChange(PartnerSkills& t) {
    const double money = Hero().money;
    const int reputation = Hero().reputation;
    const auto rooms = Hero().item_MaxCount;
    t.Hub().ExtraAppointmentEventForEveryYear();
    EXPECT_DOUBLE_EQ(Hero().money, money);
    EXPECT_EQ(static_cast<int>(Hero().reputation), reputation);
    EXPECT_EQ(Hero().item_MaxCount, rooms);
}

TEST_F(PartnerSkills, ConditionSkillAndUndoingOfEveryPartner) {
    const double gift = 2300;  // cash for goods that this life's market does not offer
    std::vector<SkillCase> cases{
        {1001, [](bool on) { Run().year = on ? 20 : 26; },
         [gift](PartnerSkills& t, auto& f) {
             // The rice goes to the warehouse when it is one of this life's goods, else it is paid in cash.
             const double before = Hero().money;
             // Both the cash and the stock are noted before the year runs, because only one of
             // them will move and this life's goods decide which.
             const auto stored = Hero().item_CurrentCount;
             t.Year();
             if (Run().itemMidDatas.contains(kRice)) {
                 EXPECT_EQ(Hero().item_CurrentCount, stored + static_cast<std::int64_t>(t.P(f, 1)));
             } else {
                 EXPECT_DOUBLE_EQ(Hero().money, before + t.P(f, 1) * gift);
             }
             // The record holds the amount of goods in both branches, even when cash was paid: 10
             // units paid as 23000 are still recorded as 10.
             EXPECT_EQ(f.recordSkillValue, t.P(f, 1));
         },
         [](PartnerSkills& t, auto&) { ExpectNoYearlyChange(t); }},
        {1002,
         [](bool on) {
             // This partner keeps its count in its own object, hence the cast to its class. 49 and
             // 50 sit on both sides of the threshold.
             static_cast<family::FerePs_1002*>(core::GameCtrl::instance->dateCtrl->Find(1002))->allSealGoodCount =
                 on ? 50 : 49;
         },
         [](PartnerSkills& t, auto& f) {
             const auto before = Hero().item_MaxCount;
             t.Year();
             // The cast drops any fraction of the parameter, since the room is counted in whole
             // units.
             EXPECT_EQ(Hero().item_MaxCount, before + static_cast<std::int64_t>(t.P(f, 1)));
         },
         [](PartnerSkills& t, auto&) { ExpectNoYearlyChange(t); }},
        {1003,
         [](bool on) {
             // A spouse already at home, and no jealousy yet in this life.
             Hero().listFere.clear();
             // Partner 1001 is only put into the list to satisfy the condition and is not wed
             // again. The loop empties the list before the wedding of 1003, otherwise 1001 would
             // still be there when the family is expected to be empty.
             if (on) Hero().listFere.emplace_back(core::GameCtrl::instance->dateCtrl->Find(1001));
             // The flag runs against `on`: the false case has no spouse and a past jealousy, the
             // true case a spouse and none.
             Hero().tag_fereIncidentHappen = !on;
         },
         [](PartnerSkills& t, auto& f) {
             EXPECT_DOUBLE_EQ(Hero().discoun_house_fere, t.P(f, 1) / 100);
             // The second parameter lowers the rate, so it is stored negated: 50 in the table
             // becomes -0.5. The expectation is narrowed to float before the comparison to match
             // the field's precision.
             EXPECT_FLOAT_EQ(Hero().fereIncidentChangeRate, static_cast<float>(-t.P(f, 2) / 100));
         },
         [](PartnerSkills&, auto&) {
             EXPECT_EQ(Hero().discoun_house_fere, 0);
             EXPECT_EQ(Hero().fereIncidentChangeRate, 0);
         }},
        {1004, [](bool on) { Run().tag_hasOperateGood1005 = on; },
         [](PartnerSkills& t, auto& f) {
             double paid = 0;
             EXPECT_TRUE(t.YearsUntil([&] {
                 // The amount is copied before the flag is returned, so `paid` belongs to the year
                 // that ended the search. A year without a payment may leave the optional empty,
                 // which reads as 0.
                 paid = f.summaryHintValue.value_or(0);
                 return f.tag_allowShowSummary;
             }));
             // The hook level counts up to 100 only: level 7 pays 7 times the parameter, level 130
             // pays 100 times.
             EXPECT_DOUBLE_EQ(paid, std::min(PlayerPrfsTools::PlayData().hookSave.hook_Lv, 100) * t.P(f, 1));
         },
         [](PartnerSkills& t, auto&) { ExpectNoYearlyChange(t); }},
        {2001, [](bool on) { Hero().mood = on ? 100 : 99; },
         [](PartnerSkills& t, auto& f) {
             EXPECT_DOUBLE_EQ(Hero().adjGoodMulPrice_1001, t.P(f, 1));
             EXPECT_FALSE(Run().tag_goodMulPrice_1001);  // from the next year turn on
             t.Year();
             EXPECT_TRUE(Run().tag_goodMulPrice_1001);
         },
         [](PartnerSkills& t, auto& f) {
             EXPECT_TRUE(Run().tag_goodMulPrice_1001);  // the price lasts until the next year turn
             t.Year();
             EXPECT_FALSE(Run().tag_goodMulPrice_1001);
             // This field is a multiplier, so its neutral value is 1, where the discounts and
             // additions of other partners go back to 0.
             EXPECT_EQ(Hero().adjGoodMulPrice_1001, 1);
             (void)f;
         }},
        {2002,
         {},
         [](PartnerSkills& t, auto& f) { EXPECT_DOUBLE_EQ(Hero().discount_buyLand_fere, t.P(f, 1) / 100); },
         [](PartnerSkills&, auto&) { EXPECT_EQ(Hero().discount_buyLand_fere, 0); }},
        {2003, [](bool on) { Run().tag_triggerMoodDown = on; },
         [](PartnerSkills& t, auto& f) {
             // The mood is set to 50 before the wedding's own cheer; every later change leaves it at 50.
             EXPECT_DOUBLE_EQ(Hero().adjDailyTriggerRate_fere2003, t.P(f, 1));
             // Without the hold, 50 and 30 would give 80.
             Hero().ChangeMood(30);
             EXPECT_EQ(static_cast<int>(Hero().mood), 50);
         },
         [](PartnerSkills&, auto&) {
             EXPECT_FALSE(Hero().tag_keepMood50);
             EXPECT_EQ(Hero().adjDailyTriggerRate_fere2003, 0);
         }},
        {2004,
         {},
         [](PartnerSkills& t, auto& f) { EXPECT_DOUBLE_EQ(Hero().adjFere_2004, t.P(f, 1) / 100); },
         [](PartnerSkills&, auto&) { EXPECT_EQ(Hero().adjFere_2004, 0); }},
        {2005, [](bool on) { core::GameCtrl::instance->entertainCtrl->bet.allWinValue = on ? 2e6 : 1.9e6; },
         [](PartnerSkills& t, auto& f) {
             // A reference, so that the callback sees the flag change from year to year. The
             // second parameter is expected in the player's field only once the flag is up.
             auto& bingo = static_cast<family::FerePs_2005&>(f).tag_skillBingo;
             EXPECT_TRUE(t.YearsUntil([&] { return bingo; }));
             EXPECT_DOUBLE_EQ(Hero().adjFere_2005, t.P(f, 2));
         },
         [](PartnerSkills& t, auto& f) {
             EXPECT_EQ(Hero().adjFere_2005, 0);
             EXPECT_FALSE(static_cast<family::FerePs_2005&>(f).tag_skillBingo);
             ExpectNoYearlyChange(t);
         }},
        {2006,
         {},
         [](PartnerSkills& t, auto& f) { EXPECT_DOUBLE_EQ(Hero().adjFere_2006, t.P(f, 1) / 100); },
         [](PartnerSkills&, auto&) { EXPECT_EQ(Hero().adjFere_2006, 0); }},
        {2007,
         {},
         [](PartnerSkills& t, auto& f) { EXPECT_DOUBLE_EQ(Hero().adjFere_2007, t.P(f, 1) / 100); },
         [](PartnerSkills&, auto&) { EXPECT_EQ(Hero().adjFere_2007, 0); }},
        {3001,
         {},
         [](PartnerSkills& t, auto& f) {
             const double money = Hero().money;
             const int reputation = Hero().reputation;
             t.Year();
             // The first parameter counts in ten thousands: 3 in the table pays 30000.
             EXPECT_DOUBLE_EQ(Hero().money, money + t.P(f, 1) * 10000);
             EXPECT_EQ(static_cast<int>(Hero().reputation), reputation + static_cast<int>(t.P(f, 2)));
         },
         [](PartnerSkills& t, auto&) { ExpectNoYearlyChange(t); }},
        {3002, [](bool on) { Run().year = on ? 30 : 29; },
         [](PartnerSkills& t, auto& f) { EXPECT_DOUBLE_EQ(Hero().industry1008IncomeMul, t.P(f, 1) / 100); },
         [](PartnerSkills&, auto&) { EXPECT_EQ(Hero().industry1008IncomeMul, 0); }},
        {3003,
         {},
         [](PartnerSkills& t, auto& f) {
             // The total is taken before the year, because the change is a share of what the
             // family owned then. Either of two shares may come up: with a first parameter of 20,
             // a total of 1000000 would change the cash by 200000.
             const double total = Hero().GetTotalMoney();
             const double money = Hero().money;
             t.Year();
             const double change = Hero().money - money;
             EXPECT_TRUE(change == t.P(f, 1) / 100 * total || change == t.P(f, 2) / 100 * total) << change;
         },
         [](PartnerSkills& t, auto&) { ExpectNoYearlyChange(t); }},
        {3004, [](bool on) { Hero().money = on ? 3e6 : 2e6; },
         [](PartnerSkills& t, auto& f) { EXPECT_DOUBLE_EQ(Hero().industry1003IncomeMul, t.P(f, 1) / 100); },
         [](PartnerSkills&, auto&) { EXPECT_EQ(Hero().industry1003IncomeMul, 0); }},
        {3005,
         {},
         [](PartnerSkills& t, auto& f) {
             // The condition of 3002 set the year to 30, at which this partner pays nothing, so
             // the year is set here. 29 is the last year that pays.
             Run().year = 29;
             double money = Hero().money;
             t.Year();
             EXPECT_DOUBLE_EQ(Hero().money, money + t.P(f, 1) * 10000);
             Run().year = 30;  // from 30 on the family pays no more, and no line says it does
             money = Hero().money;
             t.Year();
             EXPECT_DOUBLE_EQ(Hero().money, money);
             EXPECT_FALSE(f.tag_allowShowSummary);
         },
         [](PartnerSkills& t, auto&) { ExpectNoYearlyChange(t); }},
        {3006, [](bool on) { Hero().money = on ? 5e6 : 4e6; },
         [](PartnerSkills& t, auto& f) {
             const int reputation = Hero().reputation;
             t.Year();
             EXPECT_EQ(static_cast<int>(Hero().reputation), reputation + static_cast<int>(t.P(f, 1)));
         },
         [](PartnerSkills& t, auto&) { ExpectNoYearlyChange(t); }},
        {3008, [](bool on) { Run().tag_triggerAssetViolent = on; },
         [gift](PartnerSkills& t, auto& f) {
             Hero().moodState = core::MoodState::Boom;  // a collapse year: nothing at all, and no line
             const double money = Hero().money;
             t.Year();
             EXPECT_DOUBLE_EQ(Hero().money, money);
             EXPECT_FALSE(f.tag_allowShowSummary);
             // The state goes back to normal before the search; under Boom the flag would never
             // come up and all 200 years would be used.
             Hero().moodState = core::MoodState::Normal;
             EXPECT_TRUE(t.YearsUntil([&] { return f.tag_allowShowSummary; }));
             const int mood = Hero().mood;
             EXPECT_TRUE(mood == 0 || mood == 100) << mood;
             (void)gift;
         },
         [](PartnerSkills& t, auto&) { ExpectNoYearlyChange(t); }},
        {3009, [](bool on) { Hero().reputation = on ? 2000 : 1999; },
         [](PartnerSkills& t, auto& f) { EXPECT_DOUBLE_EQ(Hero().adjSalinaRiskRate_fere3009, t.P(f, 1) / 100); },
         [](PartnerSkills&, auto&) { EXPECT_EQ(Hero().adjSalinaRiskRate_fere3009, 0); }},
        {3010,
         {},
         [](PartnerSkills& t, auto& f) { EXPECT_DOUBLE_EQ(Hero().adjFere_3010, t.P(f, 1) / 100); },
         [](PartnerSkills&, auto&) { EXPECT_EQ(Hero().adjFere_3010, 0); }},
        {3011, [](bool on) { Run().tag_hasOpenBank = on; },
         [](PartnerSkills& t, auto& f) { EXPECT_DOUBLE_EQ(Hero().adjFere_3011, t.P(f, 1) / 100); },
         [](PartnerSkills&, auto&) { EXPECT_EQ(Hero().adjFere_3011, 0); }},
        {3012,
         {},
         [](PartnerSkills& t, auto& f) {
             EXPECT_DOUBLE_EQ(Hero().adjFere_3012, t.P(f, 1) / 100);
             EXPECT_TRUE(f.tag_ignoreShortSkillPlus);
             // Here the helper runs while the partner is still married: its yearly share depends
             // on a won fight, and this life has had none.
             ExpectNoYearlyChange(t);  // no army fight won: nothing to share
         },
         [](PartnerSkills&, auto&) { EXPECT_EQ(Hero().adjFere_3012, 0); }},
    };
    // All rows run in one life, one after the other, so each must end with an empty family. The
    // trace names the partner, since the same lines check them all.
    for (const auto& c : cases) {
        SCOPED_TRACE("partner " + std::to_string(c.id));
        auto& fere = Partner(c.id);
        if (c.condition) {
            // The false case comes first and sets its state outright, so nothing an earlier row
            // left behind can make the condition pass.
            c.condition(false);
            EXPECT_FALSE(fere.MarryCondition());
            c.condition(true);
            EXPECT_TRUE(fere.MarryCondition());
        } else {
            // The waiver belongs to this one partner, so it does not soften the conditions of
            // later rows.
            fere.tag_ignoreMarryCondition = true;
            EXPECT_TRUE(fere.MarryCondition());
        }
        if (c.id == 1003) Hero().listFere.clear();
        Wed(fere);
        c.married(*this, fere);
        Part(fere);
        EXPECT_FALSE(fere.tag_Marry);
        c.divorced(*this, fere);
        EXPECT_TRUE(Hero().listFere.empty());
        // Cash and mood are put back because rows leave them far apart: 3006 needs 5000000 and
        // 3008 ends with a mood of 0 or 100.
        Hero().money = 1e6;
        Hero().mood = 60;
    }
}

}  // namespace

namespace {

TEST_F(PartnerSkills, ARemarriedPriceIsKeptAndAnEmptyYearWritesNoLine) {
    // 2001 divorced leaves a price reset for the next year turn; married again in the same year, the
    // reset no longer runs and the new price holds.
    auto& price = Partner(2001);
    Wed(price);
    Part(price);
    Wed(price);
    Year();
    EXPECT_TRUE(Run().tag_goodMulPrice_1001);
    EXPECT_DOUBLE_EQ(Hero().adjGoodMulPrice_1001, P(price, 1));
    // A second year shows that the reset was cancelled by the new wedding and not merely put off
    // by one turn.
    Year();
    EXPECT_TRUE(Run().tag_goodMulPrice_1001);

    // 3003 with nothing to its name changes nothing, and its line of an earlier year is not written again.
    auto& asset = Partner(3003);
    Wed(asset);
    Year();
    // The flag has to be up here, or its being down after the empty year would prove nothing.
    ASSERT_TRUE(asset.tag_allowShowSummary);
    // Sets the cash to minus the worth of everything else, so that the total is 0: with 1000000 in
    // cash and a total of 1200000 the cash becomes -200000.
    Hero().money = -Hero().GetTotalMoney() + Hero().money;
    const double money = Hero().money;
    Year();
    EXPECT_DOUBLE_EQ(Hero().money, money);
    EXPECT_FALSE(asset.tag_allowShowSummary);
}

}  // namespace

namespace {

// The table waives this condition, so it is checked here on its own, with the houses on both sides
// of the limit: level 2 refuses, level 3 accepts.
TEST_F(PartnerSkills, TheHouseConditionReadsTheLifesHouse) {
    // 2002 marries into a house above the second level only.
    auto& houses = *Hub().houseCtrl;
    economy::HouseData* low = nullptr;
    economy::HouseData* high = nullptr;
    // The loop goes by reference because the addresses are kept: they must point at the list's own
    // houses, not at copies that end with each pass.
    for (auto& house : houses.listCurHouse) {
        if (house.level == 2) low = &house;
        if (house.level == 3) high = &house;
    }
    // Stops the test when this life lacks either level, before a null pointer could become the
    // current house.
    ASSERT_TRUE(low && high);
    auto& fere = Partner(2002);
    houses.curHouse = low;
    EXPECT_FALSE(fere.MarryCondition());
    houses.curHouse = high;
    EXPECT_TRUE(fere.MarryCondition());
}

}  // namespace
