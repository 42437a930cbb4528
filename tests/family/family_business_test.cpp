// The family in the life's businesses: grown children appointed managers of an industry and of the bank
// by taps, with their yearly coefficients, the tabs that show them and the posts they lose; and the
// banquet rewards that act on the industry board, the warehouse and the bank.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "economy/bank/bank_panels.h"
#include "economy/industry/industry_ctrl.h"
#include "economy/industry/industry_data.h"
#include "economy/market/goods_data.h"
#include "economy/warehouse/goods_item_pack.h"
#include "economy/warehouse/goods_pack.h"
#include "family/banquets/banquet_ctrl.h"
#include "family/children/child_careers.h"
#include "family/children/child_formulas.h"
#include "family/children/child_set_name.h"
#include "family/children/child_show.h"
#include "family/family_fixture.h"
#include "family/life.h"
#include "foundation/format/num_conver_fun_tool.h"

namespace {

using economy::BankState;
using economy::IndustryState;
using family::ChildEntity;
using family::ChildLifeMode;
using test::FamilyLife;

constexpr int kTeaGarden = 1002;  // a farmer's industry that opens at once
constexpr int kKiln = 1003;
constexpr int kBrewery = 1008;

class FamilyBusiness : public FamilyLife {
protected:
    economy::IndustryCtrl& Board() { return *Hub().industryCtrl; }
    economy::BankArea_Main& Head() { return Hub().bankCtrl->bankArea_Main; }
    family::ChildDelegate& Delegate() { return *Hub().childDelegate; }
    family::ChildSetJobAsk& JobAsk() { return *Hub().childSetJobAsk; }
    family::BanquetSkill& Rewards() { return Hub().m_BanquetCtrl->m_BanquetSkill; }
    double Award(int id) { return Hub().m_BanquetCtrl->Row(id)->awardValue; }

    /// An industry on a plot of its own; open at once unless `building`.
    economy::Industry_Type_pf& Industry(int id, bool building = false) {
        auto& first = Board().tf_Content[0];
        auto& slot = first.state == IndustryState::None ? first : Board().AddLand(false);
        Hero().money = Hero().money + 1e9;
        Board().ChooseOneType(economy::IndustryDataDBModel::Instance().Get(id)->Clone(), slot.industry_No);
        if (!building) {
            slot.GetData()->cur_BuildTime = 0;
            slot.CheckState();
        }
        return slot;
    }

    /// The head bank founded by taps on its page.
    void FoundBank() {
        Hero().money = Hero().money + 2e9;
        Hero().SetReputationToTarget(Head().buildReputationLimit);
        Hub().bankCtrl->SetActive(true);
        ASSERT_TRUE(Tap(Head().btnBuild));
        ASSERT_TRUE(Tap(Hub().bankCtrl->bankBuildMainBank.btnOk));
        ASSERT_EQ(Head().state, BankState::Builded);
        Hub().bankCtrl->SetActive(false);
    }

    /// Twins born, named and raised to the eve of adulthood; the next year turn asks what each should do.
    std::vector<ChildEntity*> TwinsAboutToGrowUp() {
        auto& spouse = ChooseFirstSpouse();
        Hero().money = 1e9;
        Hub().childCtrl->tag_mustPregnent = true;
        Hub().childCtrl->tag_testMustTwoChildren = true;
        auto& panel = Hub().familyCtrl->fereCtrl;
        Hub().familyCtrl->SetActive(true);
        panel.SetActive(true);
        EXPECT_TRUE(Tap(panel.listFereItem.front()->btn));
        EXPECT_TRUE(Tap(panel.fereMsg.btnLove));
        Read();
        Hub().familyCtrl->SetActive(false);
        EXPECT_TRUE(spouse.tag_pregnent);
        auto& naming = *Scene().hints.childSetName;
        EXPECT_TRUE(Tap(Hub().btnNextYear));
        for (int i = 0; i < 20 && !naming.IsShown(); ++i) Read();
        EXPECT_TRUE(naming.IsShown()) << test::ShownModals();
        EXPECT_TRUE(Tap(naming.btnAffirm));  // the twins' drawn names stand
        Read();
        auto children = Hub().childCtrl->Children();
        EXPECT_EQ(children.size(), 2u);
        for (auto* child : children) child->age = child->adultAge - 1;
        return children;
    }

    /// The year turn that brings the first adulthood question.
    void YearUntilAsked() {
        ASSERT_TRUE(Tap(Hub().btnNextYear));
        for (int i = 0; i < 20 && !JobAsk().IsShown(); ++i) Read();
        ASSERT_TRUE(JobAsk().IsShown()) << test::ShownModals();
    }

    family::ChildItemContent& Detail(const ChildEntity& child) {
        for (auto& row : Hub().familyCtrl->childShow.rows)
            if (row->content.entity.get() == &child) return row->content;
        ADD_FAILURE() << "no detail panel for " << child.name;
        return Hub().familyCtrl->childShow.rows[0].content;
    }
};

TEST_F(FamilyBusiness, GrownChildrenManageAnIndustryAndTheBank) {
    const auto twins = TwinsAboutToGrowUp();
    ASSERT_EQ(twins.size(), 2u);
    auto& garden = Industry(kTeaGarden);
    Industry(kKiln, true);  // still being built next year: no post there
    FoundBank();
    ASSERT_FALSE(HasFatalFailure());
    // No storm in the years of this test.
    Head().allowBreakCal = 10;
    YearUntilAsked();
    ASSERT_FALSE(HasFatalFailure());
    auto* asked = JobAsk().entity.get();
    ASSERT_NE(asked, nullptr);

    // The manager choice lists the open industry and the built bank, neither managed yet.
    ASSERT_TRUE(Tap(JobAsk().btnSelectHost));
    ASSERT_TRUE(Delegate().IsShown());
    EXPECT_FALSE(Delegate().txNoDelegate.IsActiveSelf());
    ASSERT_EQ(Delegate().industryButtons.Size(), 1u);
    ASSERT_EQ(Delegate().bankButtons.Size(), 1u);
    auto& industryButton = Delegate().industryButtons[0];
    EXPECT_EQ(industryButton.txName.GetText(), family::life::Text("tx_industry_name_1002"));
    EXPECT_EQ(industryButton.txIndustryProperty.GetText(), family::life::Text("tx_ui_farmer"));
    EXPECT_TRUE(industryButton.txZhanggui.IsActiveSelf());
    EXPECT_EQ(Delegate().bankButtons[0].txName.GetText(), Head().name);

    // The first twin takes the tea garden: the slot shows its manager, the question closes.
    ASSERT_TRUE(Tap(industryButton.btn));
    EXPECT_FALSE(Delegate().IsShown());
    EXPECT_EQ(asked->lifeMode, ChildLifeMode::Host_Industry);
    EXPECT_EQ(garden.GetData()->childEntity.get(), asked);
    EXPECT_TRUE(garden.imgChildIcon.IsActiveSelf());
    EXPECT_FALSE(garden.txZhanggui.IsActiveSelf());

    // The second twin is asked next and takes the same post: the first goes to work.
    for (int i = 0; i < 20 && (!JobAsk().IsShown() || JobAsk().entity.get() == asked); ++i) Read();
    ASSERT_TRUE(JobAsk().IsShown()) << test::ShownModals();
    auto* second = JobAsk().entity.get();
    ASSERT_NE(second, asked);
    ASSERT_TRUE(Tap(JobAsk().btnSelectHost));
    ASSERT_TRUE(Tap(Delegate().industryButtons[0].btn));
    EXPECT_EQ(garden.GetData()->childEntity.get(), second);
    EXPECT_TRUE(asked->lifeMode == ChildLifeMode::CarveOut_Scholar ||
                asked->lifeMode == ChildLifeMode::CarveOut_NotScholar);
    Read();

    // The first goes to the bank from its detail panel.
    auto& detail = Detail(*asked);
    Hub().familyCtrl->SetActive(true);
    Hub().familyCtrl->ShowChildTab();
    if (!detail.IsShown()) Hub().familyCtrl->childShow.ShowOnlyOneMsg(*asked);
    ASSERT_TRUE(Tap(detail.btnAsHost)) << test::ShownModals();
    ASSERT_TRUE(Delegate().IsShown());
    EXPECT_TRUE(Delegate().industryButtons[0].icon.IsActiveSelf()) << "the garden's manager shows";
    ASSERT_TRUE(Tap(Delegate().bankButtons[0].btn));
    EXPECT_EQ(asked->lifeMode, ChildLifeMode::Host_Bank);
    EXPECT_EQ(Head().childEntity.get(), asked);
    EXPECT_TRUE(Head().iconHost.IsActiveSelf());
    EXPECT_EQ(Head().txHostName.GetText(), asked->name);
    Hub().familyCtrl->SetActive(false);
    Read();

    // A year: each manager draws a coefficient; the garden's return and the bank's risk follow it, and
    // the children's tabs show it.
    ASSERT_TRUE(Tap(Hub().btnNextYear));
    Read();
    EXPECT_NE(second->hostCoefficient_Industry, 0);
    EXPECT_NE(asked->hostCoefficient_Bank, 0);
    const float risk = Head().rate_financiaRisk;
    EXPECT_FLOAT_EQ(Head().Rate_FinanciaRisk(),
                    std::clamp(risk * (1.0f - static_cast<float>(0.6 * asked->hostCoefficient_Bank)), 2.0f, 100.0f));
    auto& gardenTab = Detail(*second);
    EXPECT_TRUE(gardenTab.objHost_Industry.IsActiveSelf());
    EXPECT_NE(gardenTab.txTabTitle.GetText().find(family::life::Text("tx_industry_name_1002")), std::string::npos);
    EXPECT_EQ(gardenTab.txTabEarn.GetText(), NumConverFunTool::UnitConverMOB(garden.GetData()->cur_Value));
    EXPECT_EQ(gardenTab.txTabPayBack.GetText(), family::SignedPercentFloor(second->hostCoefficient_Industry) + "%");
    auto& bankTab = Detail(*asked);
    EXPECT_TRUE(bankTab.objHost_Bank.IsActiveSelf());
    EXPECT_NE(bankTab.txTabTitle.GetText().find(Head().name), std::string::npos);
    EXPECT_EQ(bankTab.txTabPayBack.GetText(), family::SignedPercentFloor(-asked->hostCoefficient_Bank) + "%");

    // The economy's own manager question names the garden's manager and leads to the child tab.
    Board().SetActive(true);
    ASSERT_TRUE(Tap(garden.btnDetail));
    ASSERT_TRUE(Tap(Board().industryDetail.btnFindHost));
    auto& question = Board().industryChangeHost;
    ASSERT_TRUE(question.objAsk.IsShown());
    EXPECT_NE(question.txTitle.GetText().find(second->name), std::string::npos);
    ASSERT_TRUE(Tap(question.btnOk));
    EXPECT_TRUE(Hub().familyCtrl->childShow.IsShown());
    EXPECT_FALSE(Board().industryDetail.IsShown());
    Hub().familyCtrl->SetActive(false);
    Board().SetActive(false);

    // Selling the garden and the bank sends their managers to work, and the posts are empty.
    garden.SaleIndustry();
    Read();
    Head().Seal();
    for (auto* child : {asked, second}) {
        EXPECT_TRUE(child->lifeMode == ChildLifeMode::CarveOut_Scholar ||
                    child->lifeMode == ChildLifeMode::CarveOut_NotScholar)
            << child->name;
        EXPECT_EQ(child->hostData_industry, nullptr);
        EXPECT_FALSE(child->hostData_bank);
    }
    EXPECT_FALSE(Head().childEntity);
    EXPECT_FALSE(Head().iconHost.IsActiveSelf());
}

TEST_F(FamilyBusiness, BanquetRewardsActOnTheBoardTheWarehouseAndTheBank) {
    ChooseFirstSpouse();
    auto& hero = Hero();
    double cash = 0;
    std::vector<economy::Industry_Type_pf*> slots;
    struct Case {
        int id;
        std::function<void()> before;
        std::function<void()> check;
    };
    std::vector<Case> cases{
        {3001,
         [&] {
             // Two lots of goods at known costs.
             int lots = 0;
             for (const auto& [id, goods] : Run().itemMidDatas) {
                 economy::GoodsItem_Pack stack;
                 stack.data = goods;
                 stack.count = 10;
                 stack.totalMoney = 1000.0 * (lots + 1);
                 stack.perPrice = 100.0 * (lots + 1);
                 hero.money += stack.totalMoney;
                 ASSERT_EQ(hero.BuyItemToPack(stack), 1);
                 if (++lots == 2) break;
             }
             cash = hero.money;
         },
         [&] {
             // Both sold whole at twice their cost, and the name is the cash they brought.
             EXPECT_TRUE(hero.m_Items.empty());
             EXPECT_TRUE(Hub().goodsPack->packItem_list.empty());
             EXPECT_GE(hero.money - cash, Award(3001) * 3000);
             EXPECT_EQ(Rewards().awardName, NumConverFunTool::UnitConverMOB(hero.money - cash));
         }},
        {3002,
         [&] {
             slots = {&Industry(kBrewery, true)};
             cash = hero.money;
         },
         [&] {
             // Still being built, the brewery sells for the award's multiple of its value.
             const double paid = hero.money - cash;
             EXPECT_DOUBLE_EQ(paid, Award(3002) * economy::IndustryDataDBModel::Instance().Get(kBrewery)->price);
             EXPECT_EQ(slots[0]->state, IndustryState::None);
             EXPECT_EQ(Rewards().awardName, NumConverFunTool::UnitConverMOB(paid));
         }},
        {3005,
         [&] {
             slots = {&Industry(kKiln)};
             cash = hero.money;
         },
         [&] {
             EXPECT_EQ(slots[0]->GetData()->cur_level, static_cast<int>(Award(3005)));
             EXPECT_DOUBLE_EQ(hero.money, cash) << "free of charge";
         }},
        {4003,
         [&] {
             // Three more beside the kiln, every open industry a level below the top.
             Industry(kTeaGarden);
             Industry(kBrewery);
             Industry(1004);
             slots.clear();
             for (auto* slot : Board().GetIndustryList())
                 if (slot->state == IndustryState::Open) {
                     slot->GetData()->cur_level = 1;
                     slots.push_back(slot);
                 }
             ASSERT_EQ(slots.size(), 4u);
             cash = hero.money;
         },
         [&] {
             // One or two of them, each once, named in the reward.
             int upgraded = 0;
             for (auto* slot : slots)
                 if (slot->GetData()->cur_level == 2) {
                     ++upgraded;
                     EXPECT_NE(Rewards().awardName.find(family::life::Text(slot->GetData()->name)), std::string::npos);
                 } else {
                     EXPECT_EQ(slot->GetData()->cur_level, 1);
                 }
             EXPECT_GE(upgraded, 1);
             EXPECT_LE(upgraded, 2);
             EXPECT_DOUBLE_EQ(hero.money, cash);
         }},
        {5001,
         [&] {
             FoundBank();
             cash = hero.money;
         },
         [&] {
             // One waiting branch opened for nothing, under its own name.
             std::vector<economy::BankArea*> built;
             for (auto* branch : Head().listArea)
                 if (branch->state == BankState::Builded) built.push_back(branch);
             ASSERT_EQ(built.size(), 1u);
             EXPECT_EQ(Rewards().awardName, family::life::Text(built[0]->oriData->name));
             EXPECT_DOUBLE_EQ(hero.money, cash);
             EXPECT_DOUBLE_EQ(Head().allBuildCost, Head().oriData->BuildMoney() + built[0]->oriData->BuildMoney());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("reward " + std::to_string(c.id));
        c.before();
        ASSERT_FALSE(HasFatalFailure());
        Rewards().ActSkill(c.id);
        c.check();
        Read();
    }
}

}  // namespace
