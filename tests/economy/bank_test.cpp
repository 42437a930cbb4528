// The bank by taps: founded, a branch opened, deposits grown, and a financial storm met and answered.
#include "economy/bank/bank_panels.h"
#include "life_fixture.h"

namespace {

using economy::BankState;

class BankTest : public test::LifeTest {
protected:
    void SetUp() override {
        LifeTest::SetUp();
        Hero().money = 2e9;
        Hero().SetReputationToTarget(1000);
        Bank().SetActive(true);
    }
    economy::BankCtrl& Bank() { return *Hub().bankCtrl; }
    economy::BankArea_Main& Head() { return Bank().bankArea_Main; }

    void FoundWithOneBranch() {
        Tap(Head().btnBuild);
        ASSERT_TRUE(Bank().bankBuildMainBank.IsShown());
        Tap(Bank().bankBuildMainBank.btnOk);
        ASSERT_EQ(Head().state, BankState::Builded);
        Tap(Head().listArea[0]->btn);
        ASSERT_TRUE(Bank().bankAreaDetail.btnBuild.IsShown());
        Tap(Bank().bankAreaDetail.btnBuild);
        ASSERT_EQ(Head().listArea[0]->state, BankState::Builded);
    }
    /// A year without a storm: the interval protection holds for this one.
    void CalmYear() {
        Head().allowBreakCal = 3;
        NextYear();
    }
    /// A year with a storm: the risk at its top and no protection left.
    void StormYear() {
        Head().rate_financiaRisk = economy::BankArea_Main::kRiskMax;
        Head().allowBreakCal = 0;
        NextYear();
    }
};

TEST_F(BankTest, FoundingNeedsReputation) {
    Hero().SetReputationToTarget(999);
    Tap(Head().btnBuild);
    Tap(Bank().bankBuildMainBank.btnOk);
    EXPECT_EQ(Head().state, BankState::WaitBuild);
    EXPECT_DOUBLE_EQ(Cash(), 2e9);
}

TEST_F(BankTest, FoundedBranchGrowsAndAStormIsCoveredFromCash) {
    FoundWithOneBranch();
    EXPECT_DOUBLE_EQ(Cash(), 2e9 - 5e8 - 1e8);
    EXPECT_DOUBLE_EQ(Head().allBuildCost, 6e8);
    const double fee = 500 * 1e4 + 60 * 1e4;
    EXPECT_DOUBLE_EQ(Head().allManageCost, fee);
    EXPECT_DOUBLE_EQ(Hero().GetTotalMoney() - Cash(), 6e8) << "the bank counts in assets at its build costs";

    // The first year lends nothing: the deposits start growing only after it.
    double cash = Cash();
    CalmYear();
    EXPECT_DOUBLE_EQ(Cash(), cash - fee);
    const double deposits = Head().Suck();
    // Speed 1000/5000 + 30 % = 0.5, ceiling (1 + 1000/100000) × 5e9, a third of the gap closed yearly.
    EXPECT_GE(deposits, 0.8 * 0.5 * 5.05e9 * 0.3 - 1);
    EXPECT_LE(deposits, 1.2 * 0.5 * 5.05e9 * 0.3 + 1);
    EXPECT_DOUBLE_EQ(Hero().bankSeal, deposits);

    // A storm whose loss the hero can cover: the storm question comes at the end of the chain.
    cash = Cash();
    const int reputation = Hero().GetReputation();
    StormYear();
    ASSERT_TRUE(Bank().bankRiskAsk->IsShown());
    const double loss = Head().finalEearning;
    ASSERT_LT(loss, 0);
    EXPECT_GE(-loss, deposits * 0.01 - deposits * 0.006) << "bad debt is at least 1 % against a 0.6 % margin";
    Tap(Bank().bankRiskAsk->btnYes);
    EXPECT_FALSE(Bank().bankRiskAsk->IsShown());
    EXPECT_DOUBLE_EQ(Cash(), cash - fee + loss);
    EXPECT_EQ(Hero().GetReputation(), reputation - 200);
    EXPECT_EQ(Head().state, BankState::Builded);
    Settle();
}

TEST_F(BankTest, LettingTheStormBreakTheBankReturnsTheFeeAndTakesNoLoss) {
    FoundWithOneBranch();
    CalmYear();
    const double cash = Cash();
    const int reputation = Hero().GetReputation();
    StormYear();
    ASSERT_TRUE(Bank().bankRiskAsk->IsShown());
    Tap(Bank().bankRiskAsk->btnNo);
    EXPECT_EQ(Head().state, BankState::WaitBuild);
    EXPECT_EQ(Head().listArea[0]->state, BankState::WaitBuild);
    EXPECT_DOUBLE_EQ(Head().allBuildCost, 0);
    EXPECT_DOUBLE_EQ(Head().Suck(), 0);
    EXPECT_DOUBLE_EQ(Cash(), cash) << "this year's fee comes back and the loss is not charged";
    EXPECT_EQ(Hero().GetReputation(), reputation - 2000);
    EXPECT_EQ(Run().bankBreakUpTime, 1);
    Settle();
}

TEST_F(BankTest, SellingTheHeadBankSellsItsBranchesAtTheirRates) {
    FoundWithOneBranch();
    const double cash = Cash();
    Tap(Head().btnDetail);
    ASSERT_TRUE(Bank().bankAreaDetail_Main.IsShown());
    Tap(Bank().bankAreaDetail_Main.btnSeal);
    ASSERT_TRUE(Bank().bankSealEnsure.IsShown());
    Tap(Bank().bankSealEnsure.btnSeal);
    EXPECT_DOUBLE_EQ(Cash(), cash + (5e8 + 1e8) * 0.5);
    EXPECT_EQ(Head().state, BankState::WaitBuild);
    EXPECT_DOUBLE_EQ(Head().allBuildCost, 0);
}

}  // namespace
