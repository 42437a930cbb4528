// The family's screens: the first marriage, the spouses and their detail, a child named, grown and
// given a post, the entertainment screen with its pastimes and banquets, the dating cards with a date, a
// refusal and weddings that complete a set, a jealous house, and the menu's partner word and album.
// These run apart from the rest of the tour, as the family runs of each shape.
#include <algorithm>

#include "core/game/life_tabs.h"
#include "core/hero/player.h"
#include "core/menu/archive_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "economy/industry/industry_ctrl.h"
#include "economy/industry/industry_detail.h"
#include "economy/spend/spend_ctrl.h"
#include "family/banquets/banquet_ctrl.h"
#include "family/banquets/banquet_panels.h"
#include "family/children/child_careers.h"
#include "family/children/child_change_character.h"
#include "family/children/child_ctrl.h"
#include "family/children/child_entity.h"
#include "family/children/child_set_name.h"
#include "family/children/child_show.h"
#include "family/children/family_ctrl.h"
#include "family/dating/archive_fere.h"
#include "family/dating/date_ctrl.h"
#include "family/dating/date_fere_msg.h"
#include "family/dating/date_item.h"
#include "family/dating/fere_begin_marry.h"
#include "family/dating/fere_ctrl.h"
#include "family/dating/fere_incident.h"
#include "family/mood/entertain_ctrl.h"
#include "family/partners/fere_3007_choose_skill.h"
#include "family/partners/fere_combine_tip.h"
#include "family/partners/fere_formulas.h"
#include "tour/tour.h"

namespace tour {
namespace {

class FamilyTour : public TourTest {
protected:
    /// Room in the house for this many spouses and children.
    static constexpr int kRoom = 4;
    /// The partner who marries only for five years of the hero's life, and the one who chooses a skill.
    static constexpr int kAsksYears = 2006;
    static constexpr int kChoosesSkill = 3007;

    static core::Player& Hero() { return core::Player::Instance(); }
    core::NormalLifeTabs& Normal() { return static_cast<core::NormalLifeTabs&>(*Hub().m_SysBtnCtrl->tabs_01); }
    family::FamilyCtrl& Family() { return *Hub().familyCtrl; }
    family::EntertainCtrl& Entertain() { return *Hub().entertainCtrl; }
    family::DateCtrl& Dating() { return *Hub().dateCtrl; }

    /// A life started on the save, rich and with room for a family.
    void StartFamilyLife(const LocalSelfJsonData& save = SeasonedPlayer()) {
        Boot(save);
        ASSERT_FALSE(HasFatalFailure());
        StartLife();
        ASSERT_FALSE(HasFatalFailure());
        Hero().money = 1e9;
        Hero().adjFereLimit = kRoom;
        Hero().adjChildLimit = kRoom;
        Hub().fereCtrl->CreateFereItem();
        driver->Settle();
    }
    /// The entertainment screen by the life screen's pastimes tab, past its greeting, which the first
    /// visit of a life shows.
    void OpenEntertainment(bool lookAtGreeting = false) {
        Tap(Normal().tabEntertain);
        ASSERT_TRUE(Entertain().IsShown()) << test::ShownModals();
        auto& greeting = Entertain().entertainmentHint_FirstIn;
        if (!greeting.IsShown()) return;
        if (lookAtGreeting) Look("entertainment_greeting", greeting);
        Tap(greeting.btnClose);
    }
    /// The dating card of this partner.
    static family::DateItem* CardOf(const family::FerePersonBase& partner) {
        auto& cards = core::GameCtrl::instance->dateCtrl->listDateItem;
        const auto card = std::ranges::find_if(cards, [&](auto* item) { return item->fereData.get() == &partner; });
        return card == cards.end() ? nullptr : *card;
    }
    /// A paid search of the dating panel that is sure to meet someone.
    void SearchSurely() {
        auto& dating = Dating();
        ReadMessages();
        Tap(dating.roll_btn);
        dating.mustBingoCal = dating.mustBingoCalFrontier;
        Tap(dating.btnRollSure);
        ReadMessages();
    }
    /// A partner met and not married, searched for when there is none, brought to the last step before the
    /// wedding. The partners with their own wedding rules are left out.
    family::FerePersonBase* ReadyPartner() {
        for (int search = 0; search < 6; ++search) {
            for (auto& [id, partner] : Dating().dicFere) {
                if (id == kAsksYears || id == kChoosesSkill || partner->tag_Marry || !partner->tag_Show) continue;
                if (!CardOf(*partner)) continue;
                partner->curGoodFeeling = family::kMaxDatingFeeling;
                partner->tag_ignoreMarryCondition = true;
                return partner.get();
            }
            SearchSurely();
        }
        return nullptr;
    }
    /// Dates the partner from its card until the wedding.
    void DateToTheWedding(family::FerePersonBase& partner) {
        ReadMessages();
        family::DateItem* card = CardOf(partner);
        ASSERT_NE(card, nullptr);
        Tap(card->btn);
        auto& date = Dating().dateFereMsg;
        for (int i = 0; i < 40 && !partner.tag_Marry && date.IsShown(); ++i) Tap(date.btnAssociate);
        ASSERT_TRUE(partner.tag_Marry) << test::ShownModals();
    }
};

TEST_P(FamilyTour, TheSpousesAndANamedChild) {
    Boot(SeasonedPlayer());
    ASSERT_FALSE(HasFatalFailure());
    EnterLife();
    ASSERT_FALSE(HasFatalFailure());
    ReadMessages();
    // The life opens with the choice between two partners, one married and the other met.
    family::FereBeginMarry* choice = test::FirstSpouseChoice();
    ASSERT_NE(choice, nullptr) << test::ShownModals();
    Look("first_marriage", *choice);
    Tap(choice->btn2);
    Look("first_marriage_chosen", *choice);
    Tap(choice->btnOk);
    ReadMessages();
    Hero().adjFereLimit = kRoom;
    Hero().adjChildLimit = kRoom;
    Hub().fereCtrl->CreateFereItem();

    Tap(Normal().tabFere);
    Look("spouses", Family());
    auto& detail = Family().fereCtrl.fereMsg;
    Tap(Family().fereCtrl.listFereItem.front()->btn);
    Look("spouse", detail);
    Tap(detail.btnBreakUp);
    Look("divorce_question", detail.fereBreakUp);
    Tap(detail.fereBreakUp.btnBgBt);
    // A love that must bear a child; the next year asks for its name.
    Hub().childCtrl->tag_mustPregnent = true;
    Tap(detail.btnLove);
    ReadMessages();
    Tap(detail.btnBack);
    auto& naming = *Life().hints.childSetName;
    Tap(Hub().btnNextYear);
    for (int i = 0; i < 20 && !naming.IsShown(); ++i)
        if (ReadMessages(), !naming.IsShown()) driver->Wait(0.1);
    Look("child_naming", naming);
    ASSERT_EQ(naming.tfContent.Size(), 1u);
    EXPECT_TRUE(driver->Type(naming.tfContent[0].iFd, "沈长庚"));
    Tap(naming.btnAffirm);
    ReadMessages();

    // The child's row.
    Tap(Normal().tabMarket);
    Tap(Normal().tabFere);
    Tap(Family().tabChild);
    auto& children = Family().childShow;
    ASSERT_EQ(children.rows.Size(), 1u);
    auto& row = children.rows[0];
    if (!row.content.IsShown()) Tap(row.head.btn);
    Look("children", children);
    CloseAll();
}

TEST_P(FamilyTour, AGrownChildTakesAPost) {
    StartFamilyLife();
    ASSERT_FALSE(HasFatalFailure());
    // The tea garden, for the child to manage.
    Tap(Normal().tabCompany);
    auto& board = *Hub().industryCtrl;
    Tap(board.tf_Content[0].btnChoose);
    Tap(board.m_Choose_ctrl.m_Choose_ItemDic.at("tx_industry_name_1002")->choose_Btn);
    Tap(board.m_Choose_ctrl.btnBuild);
    CloseAll();

    // A child a year short of coming of age, its traits opened at the ages they open. The hero wears the
    // heirloom that lets a child's traits be drawn again.
    Hero().adjHeirloom_4008_1 = 1;
    auto& spouse = *Hero().listFere.front();
    auto& children = *Hub().childCtrl;
    children.SetBornChild(spouse);
    children.AdoptBabies(spouse);
    ASSERT_FALSE(children.Children().empty());
    family::ChildEntity& child = *children.Children().front();
    child.age = child.adultAge - 1;
    const int opensAt[] = {child.openCharacterAge1, child.openCharacterAge2, child.openCharacterAge3};
    const auto traits = child.GetCharacterList();
    for (std::size_t i = 0; i < traits.size(); ++i)
        if (opensAt[i] <= child.age && !traits[i]->tag_enable) {
            traits[i]->tag_enable = true;
            child.unlockCharactorNum += 1;
        }
    Hub().childShow->CreateItem();
    auto& ask = *Hub().childSetJobAsk;
    for (int year = 0; year < 3 && !ask.IsShown(); ++year) {
        Tap(Hub().btnNextYear);
        for (int i = 0; i < 20 && !ask.IsShown(); ++i)
            if (test::ReadMessages(*driver, 1) == 0) driver->Wait(0.1);
    }
    Look("child_job_question", ask);
    Tap(ask.btnSelectHost);
    auto& posts = *Hub().childDelegate;
    Look("child_posts", posts);
    ASSERT_EQ(posts.industryButtons.Size(), 1u);
    Tap(posts.industryButtons[0].btn);
    ReadMessages();

    // The industry's detail names its manager, and its help tells what a manager does.
    Tap(Normal().tabCompany);
    Tap(board.tf_Content[0].btnDetail);
    Tap(board.industryDetail.btnTip);
    Look("industry_help", board.industryDetail.m_Help);
    Tap(board.industryDetail.m_Help.btnClose);
    CloseAll();

    // The child's row offers to call it home.
    Tap(Normal().tabFere);
    Tap(Family().tabChild);
    auto& row = Family().childShow.rows[0];
    if (!row.content.IsShown()) Tap(row.head.btn);
    Look("child_at_work", Family().childShow);
    auto& redraw = Family().childShow.childChangeCharacter;
    Tap(row.content.objBtnChangeCharacter);
    Look("child_traits", redraw);
    Tap(redraw.btnClose);
    Tap(row.content.btnCallBackHome);
    Look("child_call_home", Family().childShow.childBeBackAsk);
    Tap(Family().childShow.childBeBackAsk.btnClose);
    CloseAll();
}

TEST_P(FamilyTour, TheEntertainmentScreenAndABanquet) {
    StartFamilyLife();
    ASSERT_FALSE(HasFatalFailure());
    OpenEntertainment(true);
    ASSERT_FALSE(HasFatalFailure());
    auto& screen = Entertain();
    Look("entertainment", screen);
    auto* menu = static_cast<economy::SpendCtrl*>(screen.Find("SpendCtrl"));
    ASSERT_NE(menu, nullptr);

    // A drink with friends, and what it did to the mood.
    Tap(menu->btnDrinksanhua);
    Look("drink", screen.drink);
    Tap(screen.drink.btnCost);
    ASSERT_TRUE(WaitFor([&] { return screen.m_tip.IsShown(); }, 3)) << test::ShownModals();
    Look("pastime_result", screen.m_tip);
    Tap(screen.m_tip.btnClose);
    if (screen.drink.IsShown()) Tap(screen.drink.btnClose);
    Tap(menu->btnTalkWill);
    Look("storyteller", screen.talk);
    Tap(screen.talk.btnClose);
    Tap(menu->btnBet);
    Look("bet", screen.bet);
    Tap(screen.bet.btnClose);

    // A banquet: the guest of the same standing is won over, each try a little dearer.
    auto& banquet = *Hub().m_BanquetCtrl;
    Tap(menu->btnBanquet);
    Look("banquet", banquet);
    auto& lobby = banquet.m_BanquetSelectTap;
    Tap(*banquet.m_BanquetBtns[1]);
    Look("banquet_guest", lobby);
    auto& award = *Life().hints.m_BanquetAwardHint;
    for (int i = 0; i < 100 && lobby.IsShown() && !award.IsShown(); ++i) {
        Tap(lobby.btnNegotiate);
        if (lobby.IsShown() && !award.IsShown()) ReadMessages();
    }
    ASSERT_TRUE(WaitFor([&] { return award.IsShown(); }, 3)) << test::ShownModals();
    Look("banquet_award", award);
    Tap(award.btnClose);
    ReadMessages();
    CloseAll();
}

TEST_P(FamilyTour, DatesARefusalWeddingsAndJealousy) {
    // Four weeks of the calendar claimed bring its last partner, who asks years of the hero's life.
    LocalSelfJsonData save = SeasonedPlayer();
    save.signInRewardIndex_7 = 27;
    StartFamilyLife(save);
    ASSERT_FALSE(HasFatalFailure());
    // Among them the partner who, married, takes the skill of one of two others.
    if (auto* skill = Life().hints.fere3007ChooseSkill; skill && skill->IsShown()) {
        Look("partner_skill_choice", *skill);
        Tap(skill->btn1);
        Tap(skill->btnOk);
        ReadMessages();
    }
    OpenEntertainment();
    ASSERT_FALSE(HasFatalFailure());
    auto& dating = Dating();
    Tap(Entertain().btnDate);
    Look("dating", dating);

    // A paid search that is sure to find someone, and the partner it finds.
    Tap(dating.roll_btn);
    Look("dating_search", dating.objRollFereAskTab);
    dating.mustBingoCal = dating.mustBingoCalFrontier;
    Tap(dating.btnRollSure);
    auto& met = *Life().hints.fereEncounter;
    ASSERT_TRUE(WaitFor([&] { return met.IsShown(); }, 3)) << test::ShownModals();
    Look("partner_met", met);
    Tap(met.btnClose);
    ReadMessages();

    // The partner met at the first marriage: a date, and the quieter way to date.
    ASSERT_FALSE(dating.listDateItem.empty());
    auto& card = *dating.listDateItem.front();
    ASSERT_FALSE(card.masked);
    auto& date = dating.dateFereMsg;
    Tap(card.btn);
    Tap(date.btnAssociate);
    ReadMessages();
    Look("date", date);
    Tap(date.btnShowAssociateTab);
    Look("date_confirm", date.dateFereAssociate);
    Tap(date.dateFereAssociate.btnClose);
    Tap(date.btnClose);

    // The partner who asks five years of the hero's life, turned down: the refusal follows.
    if (auto* asking = dating.dicFere.contains(kAsksYears) ? dating.dicFere.at(kAsksYears).get() : nullptr) {
        // Met, as the year's events meet this partner.
        asking->tag_Show = true;
        dating.SwitchItem(*asking, true);
        asking->curGoodFeeling = family::kMaxDatingFeeling;
        asking->tag_ignoreMarryCondition = false;
        family::DateItem* askingCard = CardOf(*asking);
        ASSERT_NE(askingCard, nullptr);
        Tap(askingCard->btn);
        Tap(date.btnAssociate);
        Look("marriage_for_five_years", date.fereSpecialMarryAsk2006);
        Tap(date.fereSpecialMarryAsk2006.btnReject);
        ASSERT_TRUE(date.objMarriageReject.IsShown());
        Look("date_refusal", date);
        Tap(date.btnCloseReject);
        Tap(date.btnClose);
    } else {
        ADD_FAILURE() << "no partner who asks years of the hero's life";
    }

    // Weddings of the kinds the spouses lack complete a set of Heaven, Earth and Man.
    std::vector<core::PropertyType> missing;
    const std::pair<core::PropertyType, std::size_t> kinds[] = {
        {core::PropertyType::Heaven, Hero().listFereHeaven.size()},
        {core::PropertyType::Earth, Hero().listFereEarth.size()},
        {core::PropertyType::Man, Hero().listFereMan.size()}};
    for (const auto& [kind, married] : kinds)
        if (married == 0) missing.push_back(kind);
    ASSERT_FALSE(missing.empty());
    for (auto kind : missing) {
        family::FerePersonBase* partner = ReadyPartner();
        ASSERT_NE(partner, nullptr);
        partner->property.SetPropertyType(kind);
        DateToTheWedding(*partner);
        ASSERT_FALSE(HasFatalFailure());
    }
    auto& set = *Life().hints.fereCombineTip;
    for (int i = 0; i < 10 && !set.IsShown(); ++i)
        if (test::ReadMessages(*driver, 1) == 0) driver->Wait(0.1);
    Look("spouses_in_a_set", set);
    Tap(set.btnClose);
    ReadMessages();

    Tap(dating.btnClose);
    Tap(Entertain().btnClose);

    // A jealous house at the year's turn: one spouse pacified, and who stayed.
    auto& jealousy = *Hub().fereIncident;
    jealousy.tag_Annoy = true;
    ASSERT_TRUE(WaitFor([this] { return runtime->CanTap(Hub().btnNextYear); }, 5)) << test::ShownModals();
    Tap(Hub().btnNextYear);
    for (int i = 0; i < 20 && !jealousy.IsShown(); ++i)
        if (test::ReadMessages(*driver, 1) == 0) driver->Wait(0.1);
    Look("jealousy", jealousy);
    ASSERT_GT(jealousy.tfContent.Size(), 0u);
    Tap(jealousy.tfContent[0].btnPacify);
    Tap(jealousy.btnIgnore);
    ASSERT_TRUE(WaitFor([&] { return jealousy.fereAfterIncident.IsShown(); }, 3)) << test::ShownModals();
    Look("jealousy_after", jealousy.fereAfterIncident);
    Tap(jealousy.fereAfterIncident.btnClose);
    jealousy.tag_Annoy = false;
    ReadMessages();
}

TEST_P(FamilyTour, TheMenusPartnerWordAndAlbum) {
    // A player of the third tier hears, once, that the scenarios are open, from a partner. Two partners
    // were married in earlier lives: the album tells them at length.
    LocalSelfJsonData save = SeasonedPlayer();
    save.fereMarriedList.FemaleFereMarriedList = {{1001, 2}, {1002, 1}};
    Launch(save);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(WaitFor([] {
        auto hints = core::MainHintCtrl::instance;
        return hints && hints->hintWithFere && hints->hintWithFere->IsShown();
    })) << test::ShownModals();
    auto& word = *core::MainHintCtrl::instance->hintWithFere;
    Look("partner_word", word);
    Tap(word.btnClose);
    for (int i = 0; i < 40 && !runtime->CanTap(Menu().btnStart); ++i) {
        if (auto* close = test::MenuMessageClose(); close && runtime->CanTap(*close)) Tap(*close);
        driver->Wait(0.2);
    }

    Tap(Menu().btnArchive);
    auto& archive = *Menu().archiveCtrl;
    Tap(archive.lanternFere);
    auto& album = static_cast<family::Archive_FereCtrl&>(*archive.archive_FereCtrl);
    Look("album", album);
    const auto known = std::ranges::find_if(album.FereBtn_List, [](auto* entry) { return entry->isUnlockFere; });
    ASSERT_NE(known, album.FereBtn_List.end());
    Tap(**known);
    Look("album_partner", album.Msg);
    Tap(album.btnCloseMsg);
    CloseAll();
}

INSTANTIATE_TEST_SUITE_P(Family, FamilyTour, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tour
