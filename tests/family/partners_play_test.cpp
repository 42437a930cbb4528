// A partner's way through a life, by taps: the first marriage, a roll that meets someone, dates, a second
// wedding, a jealous year, pacifying and divorce.
#include "economy/house/house_ctrl.h"
#include "economy/house/house_data.h"
#include "family/dating/fere_ctrl.h"
#include "family/family_fixture.h"
#include "family/partners/fere_ps_3007.h"
#include "foundation/save/player_prfs_tools.h"

namespace {

using test::FamilyLife;

TEST_F(FamilyLife, TheFirstSpouseIsMarriedAndTheOtherIsMet) {
    auto& choice = *Hub().fereBeginMarry;
    auto* other = choice.fere2.get();
    auto& spouse = ChooseFirstSpouse();
    EXPECT_TRUE(spouse.tag_Marry);
    EXPECT_EQ(spouse.curGoodFeeling, 100);
    ASSERT_EQ(Hero().listFere.size(), 1u);
    EXPECT_EQ(Hero().listFere.front().get(), &spouse);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->tag_Show);
    EXPECT_EQ(Dating().listDateItem.front()->fereData.get(), other);  // met and first in the list
    EXPECT_FALSE(Dating().listDateItem.front()->masked);
    for (const auto& pooled : Dating().listFactRollFere) EXPECT_NE(pooled.get(), other);
    const auto& married = PlayerPrfsTools::PlayData().fereMarriedList.FemaleFereMarriedList;
    ASSERT_EQ(married.size(), 1u);
    EXPECT_EQ(married.front().fereID, spouse.ID);
}

TEST_F(FamilyLife, AFullHouseRefusesTheWeddingAndTheTutorialGoesOnAfterTheMessage) {
    auto* other = Hub().fereBeginMarry->fere2.get();
    ChooseFirstSpouse();
    ASSERT_NE(other, nullptr);
    // In the first house, which holds one spouse, the partner left over from the first marriage, dated to
    // the last step before the wedding, is refused without pay; in the first life the dating panel closes
    // and the tutorial waits for the message.
    Hero().adjFereLimit = 0;
    ASSERT_EQ(Hub().houseCtrl->FereLimit(), 1);
    other->curGoodFeeling = 99;
    OpenDating();
    ASSERT_TRUE(Tap(Card(*other).btn));
    auto& panel = Dating().dateFereMsg;
    PlayerPrfsTools::PlayData().tag_FirstTimeIn = true;
    const double money = Hero().money;
    ASSERT_TRUE(Tap(panel.btnAssociate));
    EXPECT_FALSE(panel.IsShown());
    EXPECT_TRUE(Scene().hints.checkGuid);
    EXPECT_DOUBLE_EQ(Hero().money, money);
    EXPECT_FALSE(other->tag_Marry);
    EXPECT_EQ(Hero().listFere.size(), 1u);
    PlayerPrfsTools::PlayData().tag_FirstTimeIn = false;
    Read();
}

TEST_F(FamilyLife, TheHouseItselfGivesRoomForSpouses) {
    // With no heirloom bonus the starting house still holds its own spouse, and a house with room for two
    // takes a second spouse at the wedding.
    Hero().adjFereLimit = 0;
    auto& houses = *Hub().houseCtrl;
    const auto& start = *houses.curHouse;
    ASSERT_GT(start.fereLimit, 0);
    auto& spouses = *Hub().fereCtrl;
    spouses.ClearFereItem();
    spouses.CreateFereItem();
    EXPECT_FALSE(spouses.txNoFerePlace.IsShown());
    EXPECT_EQ(static_cast<int>(spouses.listFereItem.size()), start.fereLimit);

    auto* other = Hub().fereBeginMarry->fere2.get();
    ChooseFirstSpouse();
    ASSERT_NE(other, nullptr);
    economy::HouseData* roomy = nullptr;
    for (auto& house : houses.listCurHouse)
        if (house.fereLimit >= 2) roomy = &house;
    ASSERT_NE(roomy, nullptr);
    houses.curHouse = roomy;
    other->curGoodFeeling = 99;
    Dating().tag_ignoreMarryCondition = true;
    OpenDating();
    ASSERT_TRUE(Tap(Card(*other).btn));
    ASSERT_TRUE(Tap(Dating().dateFereMsg.btnAssociate));
    EXPECT_TRUE(other->tag_Marry);
    EXPECT_EQ(Hero().listFere.size(), 2u);
    Read();
}

TEST_F(FamilyLife, MeetDateMarryQuarrelPacifyAndDivorce) {
    auto& first = ChooseFirstSpouse();
    // A roll: the confirmation opens at cash equal to the cost, the roll itself needs more.
    auto& dating = Dating();
    Hero().money = 1'000'000;
    const auto pooled = dating.listFactRollFere.size();
    dating.mustBingoCal = dating.mustBingoCalFrontier;  // the pity of three misses: a sure hit
    OpenDating();
    ASSERT_TRUE(Tap(dating.roll_btn));
    ASSERT_TRUE(dating.objRollFereAskTab.IsShown());
    ASSERT_TRUE(Tap(dating.btnRollSure));
    Read();
    Hub().entertainCtrl->OnCloseEntertain();
    EXPECT_EQ(dating.roundNum, 1);
    auto* met = dating.rollFereTemp.get();
    ASSERT_NE(met, nullptr);
    EXPECT_EQ(dating.listFactRollFere.size(), pooled - 1);
    // Every partner marries at will in this test: the conditions are the partners' own business.
    met->tag_ignoreMarryCondition = true;
    met->tag_Show = true;
    DateUntilMarried(*met);
    ASSERT_TRUE(met->tag_Marry) << test::ShownModals();
    ASSERT_EQ(Hero().listFere.size(), 2u);

    // A jealous year: both are annoyed; the first is pacified, the second left alone leaves.
    auto& incident = *Hub().fereIncident;
    incident.tag_Annoy = true;
    incident.tag_mustDivorce = true;
    incident.CheckFereIncident();
    ASSERT_TRUE(Scene().hints.tag_fereAnnoy);
    EXPECT_TRUE(Hero().tag_fereIncidentHappen);
    Scene().hints.ShowHintText();
    ASSERT_TRUE(incident.IsShown()) << test::ShownModals();
    ASSERT_EQ(incident.tfContent.Size(), 2u);
    auto& firstRow = incident.tfContent[0];
    ASSERT_EQ(firstRow.fereData.get(), &first);
    const double cost = first.GetAnnoyMoney();
    EXPECT_DOUBLE_EQ(cost, 1000);
    const double before = Hero().money;
    ASSERT_TRUE(Tap(firstRow.btnPacify));
    EXPECT_DOUBLE_EQ(Hero().money, before - cost);
    EXPECT_TRUE(first.tag_pacify);
    ASSERT_TRUE(Tap(incident.btnIgnore));
    EXPECT_TRUE(first.tag_Marry);
    EXPECT_FALSE(met->tag_Marry);
    ASSERT_TRUE(incident.fereAfterIncident.IsShown());
    ASSERT_TRUE(Tap(incident.fereAfterIncident.btnClose));
    Read();
    ASSERT_EQ(Hero().listFere.size(), 1u);

    // The divorce of the last spouse by the family panel: a second press during its effect does nothing.
    auto& family = *Hub().familyCtrl;
    family.SetActive(true);
    family.fereCtrl.SetActive(true);
    ASSERT_TRUE(Tap(family.fereCtrl.listFereItem.front()->btn));
    ASSERT_TRUE(Tap(family.fereCtrl.fereMsg.btnBreakUp));
    auto& breakUp = family.fereCtrl.fereMsg.fereBreakUp;
    ASSERT_TRUE(breakUp.IsShown());
    const int fereCount = static_cast<int>(Run().fereCount);
    ASSERT_TRUE(Tap(breakUp.btnBreakUpPress));
    EXPECT_FALSE(Tap(breakUp.btnBreakUpPress));
    EXPECT_FALSE(first.tag_Marry);
    EXPECT_TRUE(Hero().listFere.empty());
    game.Wait(1.2);
    EXPECT_FALSE(breakUp.IsShown());
    EXPECT_EQ(static_cast<int>(Run().fereCount), fereCount);
}

}  // namespace
