// The family in the window, by clicks: the life screen's family tab opens the family panel; a spouse's
// love brings a child that the naming dialog names; a grown child becomes the manager of an industry;
// the entertainment button leads to the dating cards, a date and a wedding; the banquet wins a guest. Each screen is
// drawn with no QML warning and no name its view lacks, and a picture of it is left under build/screens.
#include "core/game/game_ctrl.h"
#include "core/game/life_tabs.h"
#include "core/hero/player.h"
#include "core/scenes/game_scene.h"
#include "economy/industry/industry_ctrl.h"
#include "economy/spend/spend_ctrl.h"
#include "family/banquets/banquet_ctrl.h"
#include "family/children/child_careers.h"
#include "family/children/child_ctrl.h"
#include "family/children/child_set_name.h"
#include "family/children/family_ctrl.h"
#include "family/dating/date_ctrl.h"
#include "family/dating/date_fere_msg.h"
#include "family/dating/fere_ctrl.h"
#include "family/dating/fere_incident.h"
#include "family/mood/entertain_ctrl.h"
#include "support/life_script.h"
#include "support/window_fixture.h"

namespace {

class FamilyWindowTest : public test::WindowTest {
protected:
    static constexpr int kRoom = 4;

    /// A named hero's life, past its first marriage, in a house with room for spouses and children.
    void StartNamedLife() {
        BootWithHero("沈守拙", false);
        ASSERT_FALSE(HasFatalFailure());
        test::StartLife(*driver);
        ASSERT_FALSE(HasFatalFailure());
        Hero().adjFereLimit = kRoom;
        Hero().adjChildLimit = kRoom;
        Hub().fereCtrl->CreateFereItem();
        driver->Settle();
    }
    static core::Player& Hero() { return core::Player::Instance(); }
    static core::GameCtrl& Hub() { return *core::GameCtrl::instance.get(); }
    static core::NormalLifeTabs& Normal() { return static_cast<core::NormalLifeTabs&>(*Hub().m_SysBtnCtrl->tabs_01); }
    static family::FamilyCtrl& Family() { return *Hub().familyCtrl; }
    static family::EntertainCtrl& Entertain() { return *Hub().entertainCtrl; }
    void Tap(engine::Node& node) { ASSERT_TRUE(driver->Tap(node)) << node.Path() << " under " << test::ShownModals(); }
    void Read() { test::ReadMessages(*driver); }
    /// A spouse's love that must succeed, and the baby named by the next year turn.
    family::ChildEntity* BearAndNameAChild() {
        Tap(Normal().tabFere);
        auto& detail = Family().fereCtrl.fereMsg;
        Tap(Family().fereCtrl.listFereItem.front()->btn);
        Hub().childCtrl->tag_mustPregnent = true;
        Tap(detail.btnLove);
        Read();
        Tap(detail.btnBack);
        auto& naming = *test::LifeScene().hints.childSetName;
        Tap(Hub().btnNextYear);
        for (int i = 0; i < 20 && !naming.IsShown(); ++i) Read();
        EXPECT_TRUE(naming.IsShown()) << test::ShownModals();
        EXPECT_TRUE(driver->Type(naming.tfContent[0].iFd, "沈长庚"));
        Tap(naming.btnAffirm);
        Read();
        const auto children = Hub().childCtrl->Children();
        return children.empty() ? nullptr : children.front();
    }
    void Shot(const std::string& name) { TakePicture("family_" + name); }
    /// The entertainment screen by the life screen's pastimes tab, past its first greeting.
    void OpenEntertainment() {
        Tap(Normal().tabEntertain);
        ASSERT_TRUE(Entertain().IsShown()) << test::ShownModals();
        if (Entertain().entertainmentHint_FirstIn.IsShown()) {
            Shot("greeting");
            Tap(Entertain().entertainmentHint_FirstIn.btnClose);
        }
    }
    /// A dialog shown as it stands, drawn and pictured, then closed again.
    void ShowAndShoot(engine::Node& panel, const std::string& name) {
        panel.SetActive(true);
        driver->Settle();
        ASSERT_TRUE(panel.IsShown()) << panel.Path();
        Shot(name);
        panel.SetActive(false);
        driver->Settle();
    }
};

TEST_F(FamilyWindowTest, TheFamilyTabOpensThePanelAndAChildIsBornAndNamed) {
    StartNamedLife();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(Hero().listFere.empty());
    auto& spouse = *Hero().listFere.front();

    Tap(Normal().tabFere);
    ASSERT_TRUE(Family().IsShown());
    EXPECT_TRUE(Family().fereCtrl.IsShown());
    EXPECT_TRUE(Family().tabFere.Flag("selected"));
    Shot("spouses");

    // The spouse's detail; a love that must succeed starts a pregnancy.
    auto& detail = Family().fereCtrl.fereMsg;
    Tap(Family().fereCtrl.listFereItem.front()->btn);
    ASSERT_TRUE(detail.IsShown());
    EXPECT_EQ(detail.curFere.get(), &spouse);
    Shot("spouse");
    Hub().childCtrl->tag_mustPregnent = true;
    Tap(detail.btnLove);
    Read();
    EXPECT_TRUE(spouse.tag_pregnent);
    Tap(detail.btnBack);
    EXPECT_FALSE(detail.IsShown());

    // The next year brings the naming dialog; the name is typed and confirmed.
    auto& naming = *test::LifeScene().hints.childSetName;
    Tap(Hub().btnNextYear);
    for (int i = 0; i < 20 && !naming.IsShown(); ++i) Read();
    ASSERT_TRUE(naming.IsShown()) << test::ShownModals();
    ASSERT_EQ(naming.tfContent.Size(), 1u);
    Shot("naming");
    ASSERT_TRUE(driver->Type(naming.tfContent[0].iFd, "沈长庚"));
    Tap(naming.btnAffirm);
    Read();
    EXPECT_FALSE(naming.IsShown());
    const auto children = Hub().childCtrl->Children();
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children.front()->name, "沈长庚");

    // The year turn closed the panel: the tabs open it again, on the children this time.
    Tap(Normal().tabMarket);
    Tap(Normal().tabFere);
    ASSERT_TRUE(Family().IsShown());
    Tap(Family().tabChild);
    ASSERT_TRUE(Family().childShow.IsShown());
    EXPECT_FALSE(Family().fereCtrl.IsShown());
    ASSERT_EQ(Family().childShow.rows.Size(), 1u);
    auto& row = Family().childShow.rows[0];
    if (!row.content.IsShown()) Tap(row.head.btn);
    EXPECT_TRUE(row.content.IsShown());
    Shot("children");
}

TEST_F(FamilyWindowTest, AGrownChildBecomesTheManagerOfAnIndustry) {
    StartNamedLife();
    ASSERT_FALSE(HasFatalFailure());
    Hero().money = 1e9;
    // The tea garden on the first plot, from the industry tab's chooser.
    Tap(Normal().tabCompany);
    auto& board = *Hub().industryCtrl;
    auto& garden = board.tf_Content[0];
    Tap(garden.btnChoose);
    Tap(board.m_Choose_ctrl.m_Choose_ItemDic.at("tx_industry_name_1002")->choose_Btn);
    Tap(board.m_Choose_ctrl.btnBuild);
    ASSERT_NE(garden.GetData(), nullptr);

    auto* child = BearAndNameAChild();
    ASSERT_NE(child, nullptr);
    // Ten years on, the year the child comes of age asks what it should do.
    auto& ask = *Hub().childSetJobAsk;
    for (int year = 0; year < child->adultAge && !ask.IsShown(); ++year) {
        Tap(Hub().btnNextYear);
        for (int i = 0; i < 20 && !ask.IsShown(); ++i) Read();
    }
    ASSERT_TRUE(ask.IsShown()) << test::ShownModals();
    EXPECT_EQ(child->age, child->adultAge);
    Tap(ask.btnSelectHost);
    auto& choice = *Hub().childDelegate;
    ASSERT_TRUE(choice.IsShown());
    ASSERT_EQ(choice.industryButtons.Size(), 1u);
    Shot("manager_choice");
    Tap(choice.industryButtons[0].btn);
    EXPECT_FALSE(choice.IsShown());
    EXPECT_FALSE(ask.IsShown());
    Read();
    EXPECT_EQ(child->lifeMode, family::ChildLifeMode::Host_Industry);
    EXPECT_EQ(garden.GetData()->childEntity.get(), child);

    // The board shows the manager on the plot and in the detail view.
    Tap(Normal().tabCompany);
    ASSERT_TRUE(board.IsShown());
    EXPECT_TRUE(garden.imgChildIcon.IsShown());
    Tap(garden.btnDetail);
    EXPECT_EQ(board.industryDetail.txZhangguiName.GetText(), child->name);
    Shot("industry_manager");
    Tap(board.industryDetail.btnClose);

    // The child's detail panel shows its post: the industry, its value and the manager's effect.
    Tap(Normal().tabFere);
    Tap(Family().tabChild);
    auto& row = Family().childShow.rows[0];
    if (!row.content.IsShown()) Tap(row.head.btn);
    ASSERT_TRUE(row.content.objHost_Industry.IsShown());
    EXPECT_FALSE(row.content.txTabEarn.GetText().empty());
    ASSERT_NE(driver->Reach(row.content.txTabPayBack), nullptr);
    Shot("child_manager");
}

TEST_F(FamilyWindowTest, ADateAndAWeddingFromThePastimesTab) {
    StartNamedLife();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Hero().listFere.size(), 1u);
    Hero().money = 1e7;
    OpenEntertainment();
    ASSERT_FALSE(HasFatalFailure());
    Shot("entertainment");

    auto& dating = *Hub().dateCtrl;
    Tap(Entertain().btnDate);
    ASSERT_TRUE(dating.IsShown());
    // The partner not chosen at the first marriage has been met: the first card.
    ASSERT_FALSE(dating.listDateItem.empty());
    auto& card = *dating.listDateItem.front();
    ASSERT_FALSE(card.masked);
    auto& partner = *card.fereData;
    partner.tag_ignoreMarryCondition = true;
    Shot("dating");

    auto& date = dating.dateFereMsg;
    Tap(card.btn);
    ASSERT_TRUE(date.IsShown());
    const int before = partner.curGoodFeeling;
    Tap(date.btnAssociate);
    Read();
    EXPECT_GT(partner.curGoodFeeling, before);
    Shot("date");
    for (int i = 0; i < 40 && !partner.tag_Marry && date.IsShown(); ++i) {
        Hero().money = Hero().money + partner.AssociateCost();
        Tap(date.btnAssociate);
        Read();
    }
    EXPECT_TRUE(partner.tag_Marry) << test::ShownModals();
    EXPECT_EQ(Hero().listFere.size(), 2u);
    Shot("wedded");
}

TEST_F(FamilyWindowTest, ABanquetGuestIsWonByTaps) {
    StartNamedLife();
    ASSERT_FALSE(HasFatalFailure());
    Hero().money = 1e9;
    OpenEntertainment();
    ASSERT_FALSE(HasFatalFailure());
    auto* menu = static_cast<economy::SpendCtrl*>(Entertain().Find("SpendCtrl"));
    ASSERT_NE(menu, nullptr);
    auto& banquet = *Hub().m_BanquetCtrl;
    Tap(menu->btnBanquet);
    ASSERT_TRUE(banquet.IsShown()) << test::ShownModals();
    Shot("banquet");

    // The guest of the same standing: tries until one succeeds, each a little dearer.
    ASSERT_TRUE(banquet.selectBanquetDic[1]);
    const auto guest = *banquet.selectBanquetDic[1];
    auto& lobby = banquet.m_BanquetSelectTap;
    Tap(*banquet.m_BanquetBtns[1]);
    ASSERT_TRUE(lobby.IsShown());
    Shot("lobby");
    for (int i = 0; i < 100 && lobby.IsShown(); ++i) {
        Tap(lobby.btnNegotiate);
        if (lobby.IsShown()) Read();
    }
    EXPECT_FALSE(lobby.IsShown());
    EXPECT_TRUE(banquet.listAll[guest].tag_leave);
    Shot("guest_won");
    Read();
}

// The dialogs that no tap above reaches in one short life: each draws with every name its view asks for.
TEST_F(FamilyWindowTest, TheOtherFamilyDialogsDrawTheirCaptions) {
    StartNamedLife();
    ASSERT_FALSE(HasFatalFailure());
    OpenEntertainment();
    ASSERT_FALSE(HasFatalFailure());
    ShowAndShoot(Entertain().drink, "drink");
    ShowAndShoot(Entertain().talk, "talk");
    ShowAndShoot(Entertain().bet, "bet");
    ShowAndShoot(Entertain().m_tip, "mood_tip");

    auto& dating = *Hub().dateCtrl;
    Tap(Entertain().btnDate);
    ASSERT_TRUE(dating.IsShown());
    ShowAndShoot(dating.objRollFereAskTab, "roll_ask");
    auto& date = dating.dateFereMsg;
    Tap(dating.listDateItem.front()->btn);
    ASSERT_TRUE(date.IsShown());
    ShowAndShoot(date.objMarriageReject, "refusal");
    ShowAndShoot(date.dateFereAssociate, "proposal");
    // The question is filled as it opens, as the date that asks it opens it.
    date.fereSpecialMarryAsk2006.Init();
    EXPECT_FALSE(date.fereSpecialMarryAsk2006.txAsk.GetText().empty());
    ShowAndShoot(date.fereSpecialMarryAsk2006, "ask_2006");
    Tap(date.btnClose);
    Tap(dating.btnClose);
    Tap(Entertain().btnClose);

    ShowAndShoot(*Hub().fereIncident, "incident");
    ShowAndShoot(Hub().fereIncident->fereAfterIncident, "after_incident");
    ShowAndShoot(*Hub().childSetJobAsk, "job_ask");
    ShowAndShoot(*Hub().childDelegate, "delegate");
    Tap(Normal().tabFere);
    ASSERT_TRUE(Family().IsShown());
    Tap(Family().fereCtrl.listFereItem.front()->btn);
    auto& detail = Family().fereCtrl.fereMsg;
    Tap(detail.btnBreakUp);
    ASSERT_TRUE(detail.fereBreakUp.IsShown());
    Shot("break_up");
    Tap(detail.fereBreakUp.btnBgBt);
    EXPECT_FALSE(detail.fereBreakUp.IsShown());
    Tap(detail.btnBack);
    Tap(Family().tabChild);
    ShowAndShoot(Family().childShow.childBeBackAsk, "call_home");
    ShowAndShoot(Family().childShow.childChangeCharacter, "change_trait");
}

}  // namespace
