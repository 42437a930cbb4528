// Banquets: every reward and its fallback as one table, and a guest won by taps, also when the reward
// itself raises the banquet level; the entertainment screen's dialogs take the taps under them.
#include <algorithm>
#include <functional>
#include <string>

#include "events/salt_mines/bbc_salina_ctrl.h"
#include "family/banquets/banquet_ctrl.h"
#include "family/family_fixture.h"
#include "family/life.h"
#include "foundation/format/num_conver_fun_tool.h"

namespace {

using test::FamilyLife;

class Banquets : public FamilyLife {
public:
    using FamilyLife::Dating;
    family::BanquetCtrl& Ctrl() { return *Hub().m_BanquetCtrl; }
    family::BanquetSkill& Skill() { return Ctrl().m_BanquetSkill; }
    std::string Fallback(int id) { return family::life::Text(Ctrl().Row(id)->skillWithoutItemDes); }
    std::size_t GuestIndex(int id) { return Ctrl().dicAll.at(id); }
    std::vector<events::BBC_Salina*> OwnedMines() {
        std::vector<events::BBC_Salina*> owned;
        for (auto* mine : Hub().bbc_salinaCtrl->GetList())
            if (mine->GetIfhasBuy()) owned.push_back(mine);
        return owned;
    }
};

TEST_F(Banquets, EveryRewardAndItsFallback) {
    ChooseFirstSpouse();
    struct Case {
        int id;
        std::function<void()> before;
        std::function<void(Banquets&)> check;
    };
    auto& hero = Hero();
    std::vector<family::FerePersonBase*> metBefore;
    double cashBefore = 0, sealBefore = 0;
    std::vector<Case> cases{
        {1001, [] {},
         [&](Banquets& t) {
             EXPECT_EQ(static_cast<int>(hero.reputation), 120);
             EXPECT_EQ(t.Skill().awardName, "");
         }},
        {1002, [] {}, [&](Banquets&) { EXPECT_EQ(hero.item_MaxCount, 100 + 100); }},
        {1003, [] {},
         [&](Banquets& t) {
             const auto& name = t.Skill().awardName;
             bool waived = false;
             for (const auto& [id, fere] : t.Dating().dicFere)
                 if (fere->tag_ignoreMarryCondition) {
                     waived = true;
                     EXPECT_EQ(name, fere->GetName());
                     for (const auto& pooled : t.Dating().listFactRollFere) EXPECT_NE(pooled.get(), fere.get());
                 }
             EXPECT_TRUE(waived);
         }},
        {1004, [] {}, [&](Banquets&) { EXPECT_TRUE(hero.isFinishedBanquetSkill_1004); }},
        {2001, [] {}, [&](Banquets&) { EXPECT_TRUE(hero.isFinishedBanquetSkill_2001); }},
        {2002, [] {}, [&](Banquets&) { EXPECT_TRUE(hero.isFinishedBanquetSkill_2002); }},
        {2003, [] {},
         [&](Banquets& t) {
             EXPECT_EQ(hero.finishedBanquetSkill_2003, static_cast<int>(t.Ctrl().Row(2003)->awardValue) - 1);
         }},
        {3001, [] {}, [&](Banquets& t) { EXPECT_EQ(t.Skill().awardName, t.Fallback(3001)); }},  // an empty warehouse
        {3002, [] {}, [&](Banquets& t) { EXPECT_EQ(t.Skill().awardName, t.Fallback(3002)); }},  // no brewery
        {3003, [] {},
         [&](Banquets& t) { EXPECT_EQ(t.Skill().awardName, t.Fallback(3003)); }},  // the business is closed
        {3004, [] {},
         [&](Banquets& t) {
             EXPECT_EQ(hero.adjBanquet_3004, 200);
             EXPECT_TRUE(t.Ctrl().ChildBuffShown());
         }},
        {3005, [] {}, [&](Banquets& t) { EXPECT_EQ(t.Skill().awardName, ""); }},   // no kiln: nothing, no name
        {4001, [] {}, [&](Banquets& t) { EXPECT_EQ(t.Skill().awardName, "0"); }},  // no poetry grade finished
        {4002, [] {}, [&](Banquets&) { EXPECT_TRUE(hero.isFinishedBanquetSkill_4002); }},
        {4003, [] {},
         [&](Banquets& t) { EXPECT_EQ(t.Skill().awardName, t.Fallback(4003)); }},  // no industry to upgrade
        {4004, [] {},
         [&](Banquets& t) { EXPECT_EQ(t.Skill().awardName, t.Fallback(4004)); }},  // the business is closed
        {4004, [] { core::Player::Instance().isFinishedBanquetSkill_4004 = true; },
         [&](Banquets& t) {
             // A mine not owned yet becomes the hero's.
             const auto owned = t.OwnedMines();
             ASSERT_EQ(owned.size(), 1u);
             EXPECT_EQ(t.Skill().awardName, owned.front()->GetData().name);
         }},
        {5001, [] {}, [&](Banquets& t) { EXPECT_EQ(t.Skill().awardName, t.Fallback(5001)); }},  // no head bank
        {5002, [] {}, [&](Banquets& t) { EXPECT_EQ(t.Skill().awardName, ""); }},
        {5003, [] {}, [&](Banquets&) { EXPECT_TRUE(hero.isFinishedBanquetSkill_5003); }},
        {5004,
         [&] {
             cashBefore = hero.money;
             sealBefore = hero.salinaSeal;
         },
         [&](Banquets& t) {
             // The mine granted above yields at once and free of risk; its takings are the name and the
             // life's salt earnings, and reach the cash once.
             const double takings = hero.salinaSeal - sealBefore;
             EXPECT_GT(takings, 0);
             EXPECT_NEAR(hero.money - cashBefore, takings, t.Ctrl().Row(5004)->awardValue);
             EXPECT_EQ(t.Skill().awardName, NumConverFunTool::UnitConverMOB(takings));
             EXPECT_FALSE(t.OwnedMines().front()->GetData().needProtect);
         }},
        {2004,
         [&] {
             metBefore.clear();
             for (auto* item : Dating().GetShowFere()) metBefore.push_back(item->fereData.get());
         },
         [&](Banquets& t) {
             // As many met partners as before, each a newcomer from the pool; the old ones went back to it.
             const auto shown = t.Dating().GetShowFere();
             EXPECT_EQ(shown.size(), metBefore.size());
             for (auto* item : shown)
                 EXPECT_EQ(std::count(metBefore.begin(), metBefore.end(), item->fereData.get()), 0);
             for (auto* old : metBefore) {
                 const auto& pool = t.Dating().listFactRollFere;
                 EXPECT_TRUE(
                     std::any_of(pool.begin(), pool.end(), [old](const auto& ref) { return ref.get() == old; }));
             }
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("reward " + std::to_string(c.id));
        hero.reputation = 0;
        c.before();
        Skill().ActSkill(c.id);
        c.check(*this);
    }
    // Reward 2004 with nobody met says so.
    for (auto* item : Dating().GetShowFere()) item->fereData->SwitchDateItem(false);
    Skill().ActSkill(2004);
    Read();
    // Reward 1003 with an empty pool names its fallback.
    Dating().listFactRollFere.clear();
    Skill().ActSkill(1003);
    EXPECT_EQ(Skill().awardName, Fallback(1003));
    Read();
}

TEST_F(Banquets, AGuestWonByTapsAndARiseDuringTheSuccess) {
    ChooseFirstSpouse();
    auto& ctrl = Ctrl();
    EXPECT_EQ(ctrl.level, 1);
    EXPECT_FALSE(ctrl.selectBanquetDic[0]);  // no guest of grade 0 is offered below
    ASSERT_TRUE(ctrl.selectBanquetDic[1]);
    ASSERT_TRUE(ctrl.selectBanquetDic[2]);
    // The same-level guest grants reward 1001, whose 120 reputation takes the banquet to grade 2.
    Hero().reputation = 100;
    ctrl.selectBanquetDic[1] = GuestIndex(1001);
    const auto oldHigh = ctrl.selectBanquetDic[2];
    Hero().money = 1e9;
    ctrl.Show();
    auto& dialog = ctrl.m_BanquetSelectTap;
    ASSERT_TRUE(Tap(*ctrl.m_BanquetBtns[1]));
    ASSERT_TRUE(dialog.IsShown());
    const double first = ctrl.GetLobbyCost(family::BanquetType::SameLevel);
    for (int i = 0; i < 100 && dialog.IsShown(); ++i) {
        const double price = ctrl.GetLobbyCost(family::BanquetType::SameLevel);
        EXPECT_DOUBLE_EQ(price, first * (ctrl.lobbyCount[1] + 1));
        ASSERT_TRUE(Tap(dialog.btnNegotiate));
        if (dialog.IsShown()) Read();  // a failure's one-line message
    }
    ASSERT_FALSE(dialog.IsShown());
    EXPECT_TRUE(ctrl.listAll[GuestIndex(1001)].tag_leave);
    EXPECT_EQ(ctrl.level, 2);
    // The rise moved the old higher guest into the same slot: the success left it there.
    EXPECT_EQ(ctrl.selectBanquetDic[1], oldHigh);
    EXPECT_FALSE(ctrl.selectBanquetDic[0]);  // the won guest does not move down
    Read();
}

TEST_F(Banquets, TheEntertainmentDialogsTakeTheTapsUnderThem) {
    ChooseFirstSpouse();
    auto& entertain = *Hub().entertainCtrl;
    auto& banquets = Ctrl();
    Hero().money = 1e9;
    struct Case {
        const char* name;
        std::function<void()> open;
        engine::Panel& dialog;
        engine::Button& close;
    };
    const std::vector<Case> cases{
        {"talk", [&] { entertain.talk.Show(); }, entertain.talk, entertain.talk.btnClose},
        {"drink", [&] { entertain.drink.Show(); }, entertain.drink, entertain.drink.btnClose},
        {"bet", [&] { entertain.bet.Show(); }, entertain.bet, entertain.bet.btnClose},
        {"guest", [&] { ASSERT_TRUE(Tap(*banquets.m_BanquetBtns[1])); }, banquets.m_BanquetSelectTap,
         banquets.m_BanquetSelectTap.btnClose},
    };
    auto& runtime = game.Runtime();
    engine::Node* spendMenu = Scene().Find("EntertainCtrl/SpendCtrl/btnBet");
    engine::Node* poetry = Scene().Find("btnPoetry");
    ASSERT_TRUE(spendMenu && poetry);
    for (const auto& c : cases) {
        entertain.OnClickEntertain();
        if (entertain.entertainmentHint_FirstIn.IsShown()) {
            ASSERT_TRUE(Tap(entertain.entertainmentHint_FirstIn.btnClose));
        }
        if (&c.dialog == &banquets.m_BanquetSelectTap) banquets.Show();
        c.open();
        ASSERT_TRUE(c.dialog.IsShown()) << c.name;
        EXPECT_TRUE(runtime.CanTap(c.close)) << c.name;
        // Neither the screen's spending menu, the life screen's side buttons and year, nor the guests
        // under the dialog can be pressed through it.
        for (engine::Node* under : {spendMenu, poetry, static_cast<engine::Node*>(&Hub().btnNextYear),
                                    static_cast<engine::Node*>(banquets.m_BanquetBtns[2].get())})
            if (under->IsShown()) {
                EXPECT_FALSE(runtime.CanTap(*under)) << c.name << " lets through " << under->Path();
            }
        ASSERT_TRUE(Tap(c.close)) << c.name;
        if (banquets.IsShown()) banquets.SetActive(false);
        entertain.OnCloseEntertain();
        Read();
    }
}

}  // namespace
