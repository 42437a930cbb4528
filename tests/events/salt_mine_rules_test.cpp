// The salt mines' rules on one mine record: set-up, extraction to the last grain, the risk roll and its
// forgiveness, the ban's countdown, the estimate and the purchase price.
#include <gtest/gtest.h>

#include "events/salt_mines/salina_data.h"

namespace {

using namespace events;

SalinaRules Rules() {
    SalinaRules rules;
    rules.config.A_risk = 0;
    rules.config.B_risk = 3;
    rules.config.P_money = 100;
    // Together with P_money this makes a unit of reserves worth 100 * 0.5 = 50, the figure behind
    // the values and prices in the tests.
    rules.config.cost_K = 0.5f;
    rules.config.N_1 = 0;
    rules.config.N_2 = 5;
    rules.config.K_1 = -0.1f;
    rules.config.K_2 = 0.1f;
    // The order matters: state_01 takes the first entry, with no output, and state_05 the last,
    // 0.2 of the reserves a year.
    for (auto [output, risk] : {std::pair{0.0f, -100}, {0.05f, -20}, {0.1f, -10}, {0.15f, 0}, {0.2f, 15}}) {
        SalinaExploitState speed;
        speed.output_K = output;
        speed.risk_K = risk;
        rules.speeds.push_back(speed);
    }
    // The weights add up to 100, so their running sums are 60, 90 and 100.
    for (auto [weight, years] : {std::pair{60, 2}, {30, 0}, {10, 100}}) {
        SalinaEvent event;
        event.event_K = weight;
        event.year = years;
        rules.events.push_back(event);
    }
    // Two first parts and one second part allow just two names, few enough for a test to use them
    // all up.
    rules.name_01 = {"自流", "富顺"};
    rules.name_02 = {"坳"};
    rules.nameSuffix = "盐井";
    return rules;
}

// Init is left out, so nothing is drawn and the tests can count on exact reserves. What is left
// and the value are therefore set here by hand.
SalinaData Mine(const SalinaRules& rules, std::int64_t reserves) {
    SalinaData row;
    row.reserves = reserves;
    row.Vix = 1;
    SalinaData mine = SalinaData::CopyOf(row, rules);
    mine.reserves_real = reserves;
    mine.coalMine_value = mine.ValueAt(reserves, rules.config.P_money, rules);
    return mine;
}

TEST(SaltMineTables, CumulativeWeightsPickTheirEvents) {
    const SalinaRules rules = Rules();
    const SalinaData mine = Mine(rules, 1000);
    EXPECT_EQ(mine.riskEvent_Rate_List, (std::vector<std::int32_t>{60, 90, 100}));
    // A roll takes the first running sum above it: 59 is below 60 and gives event 0, while 60
    // already gives event 1. A roll past the last sum, 95 against 90, gives none.
    EXPECT_EQ(PickRiskEvent(mine.riskEvent_Rate_List, 0), 0u);
    EXPECT_EQ(PickRiskEvent(mine.riskEvent_Rate_List, 59), 0u);
    EXPECT_EQ(PickRiskEvent(mine.riskEvent_Rate_List, 60), 1u);
    EXPECT_EQ(PickRiskEvent(mine.riskEvent_Rate_List, 99), 2u);
    EXPECT_FALSE(PickRiskEvent({60, 90}, 95));
}

TEST(SaltMineSetUp, ValueNameAndRiskComeFromTheRow) {
    const SalinaRules rules = Rules();
    engine::Random rng(7);
    SalinaNames names;
    SalinaData mine = Mine(rules, 2'000'000);
    mine.Init(rules, names, rng);
    EXPECT_EQ(mine.risk, 0);  // Vix 1: the base risk only
    // The drawn reserves may lie from half to one and a half times the row's 2,000,000.
    EXPECT_GE(mine.reserves, 1'000'000);
    EXPECT_LE(mine.reserves, 3'000'000);
    EXPECT_EQ(mine.reserves_real, mine.reserves);
    // Worked out in single precision, as the table's factor is.
    EXPECT_NEAR(static_cast<double>(mine.coalMine_value), 50.0 * static_cast<double>(mine.reserves), 16);
    EXPECT_TRUE(mine.name == "自流坳盐井" || mine.name == "富顺坳盐井") << mine.name;
}

TEST(SaltMineNames, EarlierLivesGiveBackTheirNamesOnceAllAreTaken) {
    SalinaRules rules = Rules();
    engine::Random rng(3);
    SalinaNames names;
    // These two draws take both names the rules allow; the release tested below depends on that.
    const std::string first = names.Draw(rules, rng);
    const std::string second = names.Draw(rules, rng);
    EXPECT_NE(first, second);
    // A later life in the same run: both names are taken, so the earlier life's are free again.
    names.StartLife();
    const std::string third = names.Draw(rules, rng);
    EXPECT_TRUE(third == first || third == second);
    // Only the new life's name is still counted as used; the earlier life's two were dropped when
    // no free name was left.
    EXPECT_EQ(names.Used().size(), 1u);
}

TEST(SaltMineExtraction, TheLastYearTakesWhatIsLeftAndTheMineIsSpent) {
    const SalinaRules rules = Rules();
    engine::Random rng(11);
    SalinaData mine = Mine(rules, 1000);
    mine.ChangeState(SalinaExploitStats::state_05);
    mine.reserves_real = 150;
    // The speed would take 0.2 * 1000 = 200, but only 150 are left, so the income is 15,000. The
    // yearly output is measured on the full reserves, not on the remainder.
    EXPECT_EQ(mine.Income(100, rules, rng), 150 * 100);
    EXPECT_EQ(mine.m_state, SalinaStats::over);
    EXPECT_EQ(mine.m_SalinaExploitStats, SalinaExploitStats::None);
    // The first call reports the spent mine and later calls answer false, so a caller can act on
    // it once.
    EXPECT_TRUE(mine.MarkSpent());
    EXPECT_FALSE(mine.MarkSpent());
    // Spent: its value goes next year, unless scenario 3 keeps it.
    SalinaData kept = mine;
    mine.NextYear(100, rules, false);
    kept.NextYear(100, rules, true);
    EXPECT_EQ(mine.coalMine_value, 0);
    // The kept value is still 1000 * 50: it rests on the full reserves, though nothing is left to
    // extract.
    EXPECT_EQ(kept.coalMine_value, 50'000);
    EXPECT_EQ(mine.Income(100, rules, rng), 0);
}

TEST(SaltMineRisk, TheFirstRollSparesTheSlowSpeedsAndAProtectedRollNeverHits) {
    const SalinaRules rules = Rules();
    engine::Random rng(5);
    SalinaRiskContext always;
    SalinaData slow = Mine(rules, 1000);
    slow.risk = 200;  // certain to hit when rolled
    slow.ChangeState(SalinaExploitStats::state_03);
    // The first roll at a slow speed is spared and uses up the mark, so the same call hits the
    // next time.
    EXPECT_FALSE(slow.RiskEvent(0, false, rules, always, rng, false));
    EXPECT_TRUE(slow.RiskEvent(0, false, rules, always, rng, false));

    SalinaData fast = Mine(rules, 1000);
    fast.risk = 200;
    fast.ChangeState(SalinaExploitStats::state_05);
    // The second argument protects the mine: even a certain hit is turned away.
    EXPECT_FALSE(fast.RiskEvent(0, true, rules, always, rng, false));
    // The protection left the first-roll mark in place, but it spares only the slow speeds.
    EXPECT_TRUE(fast.tag_firstYearNotBanOnState1And2);
    EXPECT_TRUE(fast.RiskEvent(0, false, rules, always, rng, false));
    EXPECT_NE(fast.m_state, SalinaStats::normal);
}

TEST(SaltMineRisk, AWarmLifeForgivesEverySecondHitAcrossItsMines) {
    const SalinaRules rules = Rules();
    engine::Random rng(9);
    int warmCal = 0;
    // The counter belongs to the life, not to a mine. The context only points to it, so it must
    // outlive the context, and all four mines below share it.
    const SalinaRiskContext warm{0, true, &warmCal};
    std::vector<bool> hits;
    for (int i = 0; i < 4; ++i) {
        SalinaData mine = Mine(rules, 1000);
        mine.risk = 200;
        mine.ChangeState(SalinaExploitStats::state_05);
        mine.tag_firstYearNotBanOnState1And2 = false;
        hits.push_back(mine.RiskEvent(0, false, rules, warm, rng, false));
    }
    // Hits with an odd count stand and those with an even count are forgiven. Forgiven hits are
    // counted too, which is why the counter ends at 4.
    EXPECT_EQ(hits, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(warmCal, 4);
}

TEST(SaltMineBan, AMineShutForTwoYearsWorksAgainInTheThirdYearTurnAfter) {
    const SalinaRules rules = Rules();
    SalinaData mine = Mine(rules, 1000);
    SalinaEvent hit;
    hit.year = 2 + 1;  // the copy a hit keeps
    mine.m_SalinaEvent = hit;
    mine.m_state = SalinaStats::banned;
    EXPECT_FALSE(mine.NextYear(100, rules, false));  // age 40
    EXPECT_FALSE(mine.NextYear(100, rules, false));  // age 41
    EXPECT_TRUE(mine.NextYear(100, rules, false));   // age 42: the message
    EXPECT_EQ(mine.m_state, SalinaStats::normal);
    // The mine comes back at state_01, which has no output here, so it earns nothing until a
    // faster speed is chosen.
    EXPECT_EQ(mine.m_SalinaExploitStats, SalinaExploitStats::state_01);
    EXPECT_FALSE(mine.m_SalinaEvent);
}

TEST(SaltMineEstimate, YearsLeftRoundUpAndTheLastYearCountsOne) {
    const SalinaRules rules = Rules();
    SalinaData mine = Mine(rules, 1000);
    mine.ChangeState(SalinaExploitStats::state_05);  // 200 a year
    mine.reserves_real = 500;
    mine.UpdateEstimatedData(100, rules);
    // 500 / 200 is 2.5 years, rounded up to 3; the yearly income is still that of a full year.
    EXPECT_EQ(mine.costYear, 3);
    EXPECT_EQ(mine.incomeYear, 200 * 100);
    mine.reserves_real = 150;
    mine.UpdateEstimatedData(100, rules);
    EXPECT_EQ(mine.costYear, 1);
    // With less than a year's output left, the income follows the remainder, 150, and not the
    // speed's 200.
    EXPECT_EQ(mine.incomeYear, 150 * 100);
    mine.ChangeState(SalinaExploitStats::state_01);  // no output
    mine.UpdateEstimatedData(100, rules);
    // A speed without output gives 0 years, as there is no yearly amount to divide by.
    EXPECT_EQ(mine.costYear, 0);
}

TEST(SaltMinePrice, ABuyBackCostsHalfAgainOrTheScenarioFactorPerClosure) {
    const SalinaRules rules = Rules();
    SalinaData mine = Mine(rules, 1000);
    // A first purchase costs the plain value, 1000 * 50; the factor 1.2 plays no part.
    EXPECT_EQ(mine.PurchasePrice(false, 1.2), 50'000);
    mine.tag_buy = true;
    // Once bought, the price is 50,000 * 1.5. The factor is still ignored, because the scenario
    // flag is false.
    EXPECT_EQ(mine.PurchasePrice(false, 1.2), 75'000);
    mine.count_close = 2;
    // The factor is applied once per closure and compounds: 50,000 * 1.2 * 1.2 = 72,000.
    EXPECT_EQ(mine.PurchasePrice(true, 1.2), 72'000);
}

TEST(SaltMineStreak, TopSpeedYearsCountFromTheSecond) {
    const SalinaRules rules = Rules();
    SalinaData mine = Mine(rules, 1000);
    mine.ChangeState(SalinaExploitStats::state_05);
    // The first year at top speed returns nothing, so the returned count runs one behind the
    // years: none, 1, 2.
    EXPECT_FALSE(mine.UpdateHighRiskStreak());
    EXPECT_EQ(mine.UpdateHighRiskStreak(), 1);
    EXPECT_EQ(mine.UpdateHighRiskStreak(), 2);
    mine.ChangeState(SalinaExploitStats::state_04);
    // Any year below top speed ends the streak and sets the count back to 0.
    EXPECT_FALSE(mine.UpdateHighRiskStreak());
    EXPECT_EQ(mine.hightRiskExploitYear, 0);
}

TEST(SaltPrice, StaysPositiveWithinTheTablesRanges) {
    const SalinaRules rules = Rules();
    engine::Random rng(13);
    int price = rules.config.P_money;
    for (int year = 0; year < 200; ++year) {
        // Each price is the base of the next, so a drift towards zero would build up over the 200
        // years.
        price = rules.NextYearPrice(price, rng);
        ASSERT_GT(price, 0) << year;
    }
}

}  // namespace
