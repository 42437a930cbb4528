// Children by taps: love with a spouse, twins born and named, nine years of growth, the adulthood question
// and a job. And the children's rules that a year runs: the upkeep check, growth and the raises.
#include "family/children/child_careers.h"
#include "family/children/child_set_name.h"
#include "family/children/child_show.h"
#include "family/family_fixture.h"
#include "family/life.h"

namespace {

using test::FamilyLife;

class Children : public FamilyLife {
protected:
    family::ChildCtrl& Family() { return *Hub().childCtrl; }
    family::ChildSetName& Naming() { return *Scene().hints.childSetName; }

    /// Opens the spouse's detail in the family panel and taps love until a pregnancy starts.
    void LoveUntilPregnant(family::FerePersonBase& spouse) {
        auto& panel = Hub().familyCtrl->fereCtrl;
        Hub().familyCtrl->SetActive(true);
        panel.SetActive(true);
        ASSERT_TRUE(Tap(panel.listFereItem.front()->btn));
        ASSERT_EQ(panel.fereMsg.curFere.get(), &spouse);
        for (int year = 0; year < 10 && !spouse.tag_pregnent; ++year) {
            for (int i = 0; i < family::FereMsg::kLoveTimeLimit && !spouse.tag_pregnent; ++i) {
                ASSERT_TRUE(Tap(panel.fereMsg.btnLove));
                Read();
            }
            panel.fereMsg.loveTime = 0;
        }
        Hub().familyCtrl->SetActive(false);
    }
};

TEST_F(Children, TwinsAreBornNamedRaisedAndPutToWork) {
    auto& spouse = ChooseFirstSpouse();
    Hero().money = 1e9;
    Family().tag_testMustTwoChildren = true;
    LoveUntilPregnant(spouse);
    ASSERT_TRUE(spouse.tag_pregnent);
    ASSERT_EQ(spouse.listChild_Borning.size(), 2u);
    EXPECT_TRUE(Family().Children().empty());  // not yet in the family until named

    // The next year turn brings the naming dialog, which an empty name cannot pass.
    ASSERT_TRUE(Tap(Hub().btnNextYear));
    for (int i = 0; i < 20 && !Naming().IsShown(); ++i) Read();
    ASSERT_TRUE(Naming().IsShown()) << test::ShownModals();
    ASSERT_EQ(Naming().tfContent.Size(), 2u);
    const auto key =
        family::ChildSetName::SexWordsKey({spouse.listChild_Borning[0].get(), spouse.listChild_Borning[1].get()});
    EXPECT_NE(Naming().txTitle.GetText().find(family::life::Text(key)), std::string::npos);
    auto& first = Naming().tfContent[0];
    ASSERT_TRUE(game.Player().Type(first.iFd, ""));
    ASSERT_TRUE(Tap(Naming().btnAffirm));
    Read();
    EXPECT_TRUE(Naming().IsShown());
    ASSERT_TRUE(game.Player().Type(first.iFd, "沈长庚"));
    ASSERT_TRUE(Tap(Naming().btnAffirm));
    Read();
    EXPECT_FALSE(Naming().IsShown());
    const auto children = Family().Children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]->name, "沈长庚");
    EXPECT_EQ(children[1]->name.substr(0, std::string("沈").size()), "沈");  // the hero's surname
    EXPECT_TRUE(children[0]->tag_createItem);

    // Nine years of growth: the three traits open at 1, 3 and 5, and at 10 each twin has a job.
    for (int year = 0; year < 10; ++year) {
        ASSERT_TRUE(Tap(Hub().btnNextYear)) << test::ShownModals();
        for (int i = 0; i < 20; ++i) {
            Read();
            auto& ask = *Hub().childSetJobAsk;
            if (!ask.IsShown()) break;
            ASSERT_TRUE(Tap(ask.btnSelectJob));
        }
        if (year == 4) {
            for (auto* child : children) EXPECT_EQ(child->unlockCharactorNum, 3);
        }
    }
    for (auto* child : children) {
        EXPECT_EQ(child->age, 10);
        ASSERT_TRUE(child->curJobData.has_value());
        EXPECT_TRUE(child->lifeMode == family::ChildLifeMode::CarveOut_Scholar ||
                    child->lifeMode == family::ChildLifeMode::CarveOut_NotScholar);
        EXPECT_GT(child->Property(child->GetBestCharator()).value, 1.0);
    }
}

TEST_F(Children, UpkeepFallsToTheFirstTypeWhenCashCannotCoverIt) {
    auto& spouse = ChooseFirstSpouse();
    Hero().money = 1e9;
    LoveUntilPregnant(spouse);
    Family().SetBornChild(spouse);
    Family().AdoptBabies(spouse);
    Hub().childShow->CreateItem();
    for (auto* child : Family().Children()) child->growUpType = family::ChildGrowUpType::GrowUpType4;
    Hero().money = 1;
    EXPECT_FALSE(Family().CanGrowUpAllChildren());
    Family().BecomePoorestGrowUp("tx");
    for (auto* child : Family().Children()) EXPECT_EQ(child->growUpType, family::ChildGrowUpType::GrowUpType1);
    // With every cost 0 the check passes even with debts.
    Hero().money = -100;
    EXPECT_TRUE(Family().CanGrowUpAllChildren());
    Read();
}

}  // namespace
