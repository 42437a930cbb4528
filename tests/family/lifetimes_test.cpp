// Whatever may outlive a partner or a child holds it weakly: spouse 3007 giving up an imitated skill, a
// child leaving with its parent while its question waits, and a life ending with the family's popups open.
#include "family/children/child_careers.h"
#include "family/children/child_set_name.h"
#include "family/family_fixture.h"
#include "family/partners/fere_3007_choose_skill.h"
#include "family/partners/fere_ps_3007.h"

namespace {

using test::FamilyLife;

TEST_F(FamilyLife, Spouse3007ImitatesChoosesAgainAndLeaves) {
    Read();
    auto& imitator = static_cast<family::FerePs_3007&>(*Dating().Find(3007));
    imitator.tag_Marry = true;
    imitator.Marry();
    family::MarryAndCombine(imitator);
    EXPECT_TRUE(Hero().listFereHeaven.empty() && Hero().listFereEarth.empty() && Hero().listFereMan.empty());
    auto& choice = *Scene().hints.fere3007ChooseSkill;
    for (int round = 0; round < 3; ++round) {
        Read();
        choice.Show();
        ASSERT_TRUE(choice.IsShown());
        ASSERT_TRUE(Tap(choice.btn2)) << test::ShownModals();
        ASSERT_TRUE(Tap(choice.btnOk));
        ASSERT_TRUE(imitator.otherFere);
        EXPECT_TRUE(imitator.otherFere->tag_belongTo3007);
        // The old copy is gone; the year's callbacks hold none of it.
        Hub().ExtraAppointmentEventForEveryYear();
    }
    // Five yearly calls raise its own level and reopen the choice.
    for (int year = 0; year < 5; ++year) imitator.Imitate();
    EXPECT_EQ(imitator.lv, 2);
    EXPECT_TRUE(Run().tag_fere3007ChooseSkill);
    // Another wedding makes it leave with its words; its imitated skill goes with it.
    auto& other = *Dating().Find(1001);
    other.tag_Marry = true;
    other.Marry();
    family::MarryAndCombine(other);
    EXPECT_FALSE(imitator.tag_Marry);
    ASSERT_EQ(Hero().listFere.size(), 1u);
    Hub().ExtraAppointmentEventForEveryYear();
    Read();
}

TEST_F(FamilyLife, AChildLeavesWithItsParentWhileItsQuestionWaits) {
    auto& spouse = ChooseFirstSpouse();
    auto& children = *Hub().childCtrl;
    children.SetBornChild(spouse);
    children.AdoptBabies(spouse);
    Hub().childShow->CreateItem();
    auto* child = children.Children().front();
    child->age = 9;
    Scene().hints.ShowChildAskJobHint(*child);
    spouse.tag_mustTakeChildrenAway = true;
    spouse.Divorce();
    Hero().AddOrRemoveFere(spouse, false);
    Scene().hints.EnsureChildAskJobHint();
    EXPECT_TRUE(child->tag_takeAway);
    EXPECT_TRUE(children.Children().empty());
    EXPECT_TRUE(Scene().hints.childAskSetJobEventList.empty());
    game.Wait(0.1);  // the child's panel rows are destroyed at the frame's end
    EXPECT_FALSE(child->pfItemHead);
    Hub().childShow->RefreshChild(*child);
    Read();
}

TEST_F(FamilyLife, ALifeEndsWithTheFamilysPopupsOpen) {
    auto& spouse = ChooseFirstSpouse();
    Hub().childCtrl->SetBornChild(spouse);
    Scene().hints.childSetName->Init(spouse);
    Scene().hints.fereEncounter->Init(*Dating().Find(1002), "你好");
    Hub().fereIncident->listFere.emplace_back(&spouse);
    Hub().fereIncident->Init();
    game.Restart();
    EXPECT_TRUE(test::WaitForMenu(game.Player()));
}

}  // namespace
