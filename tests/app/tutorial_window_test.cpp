// The first-run tutorial in the window: a new player gets from the menu's start step through all the
// steps of the first life by taps, and the same player who buys nothing, closes what the steps open and
// skips what is not there is never left without a way on. A player with no save at all goes on from the
// consent through the whole first life, its end screen and the guides of the menu after it.
#include <QPointer>
#include <QQuickItem>

#include "core/game/game_ctrl.h"
#include "core/game/life_tabs.h"
#include "core/game/life_tutorial.h"
#include "core/menu/main_ctrl.h"
#include "economy/house/house_ctrl.h"
#include "economy/industry/industry_choose.h"
#include "economy/industry/industry_ctrl.h"
#include "economy/industry/industry_data.h"
#include "economy/industry/industry_land.h"
#include "economy/market/goods_buy.h"
#include "economy/market/goods_data.h"
#include "economy/market/goods_shop.h"
#include "economy/selling/goods_seal.h"
#include "economy/warehouse/goods_pack.h"
#include "engine/ports/machine.h"
#include "family/children/family_ctrl.h"
#include "family/dating/date_ctrl.h"
#include "family/dating/fere_choose_sex.h"
#include "family/mood/entertain_ctrl.h"
#include "foundation/guide/guid_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "services/compliance/anti_manager.h"
#include "services/compliance/vantrel_manager.h"
#include "services/naming/write_name.h"
#include "standins/platform_stand_ins.h"
#include "support/life_script.h"
#include "support/window_fixture.h"
#include "window/items.h"

namespace {

/// How a player moves through a step.
enum class Play {
    AsShown,  ///< does what the step asks
    Astray,   ///< buys nothing, closes what the step opens, and goes on only where the step lets them
};

class TutorialWindowTest : public test::WindowTest {
protected:
    /// A new player who has just named the hero: the first-play mode is on.
    void BootNewPlayer(QSize size = {540, 960}) { BootWithHero("沈守拙", true, size); }
    /// A player who has never played: no save, and the stand-ins of the outside services on real sockets.
    void BootWithoutSave() {
        runtime->GetPorts().http = engine::MakeCurlHttp();
        standins::InstallPlatformStandIns(*runtime, {});
        BootAndOpen();
    }
    /// The consent and the real-name check, as the stand-in's made-up adult.
    void PassFirstStart() {
        auto& manager = services::Vantrel::VantrelManager::Instance();
        ASSERT_TRUE(test::WaitUntil(
            *driver, [&] { return manager.privacyPanel.IsShown(); }, 10));
        Tap(manager.privacyPanel.agree_Btn);
        auto& panel = manager.antiPanel;
        ASSERT_TRUE(test::WaitUntil(
            *driver, [&] { return panel.IsShown() && services::Vantrel::AntiManager::Instance().hasGetPubkey; }, 10));
        Tap(panel.standInLine);
        // Sent before the agreement is ticked, the form says so on a line of its own; its buttons stay
        // where the player aims.
        const QRectF ok = WhereIs(panel.ok_Button);
        Tap(panel.ok_Button);
        ASSERT_TRUE(panel.antiMsg.IsShown());
        Shot("real_name_unticked");
        EXPECT_EQ(WhereIs(panel.ok_Button), ok);
        Tap(panel.agreeToggle);
        Tap(panel.ok_Button);
    }
    /// Where the node is drawn in the window.
    QRectF WhereIs(engine::Node& node) {
        QQuickItem* item = driver->Reach(node);
        return item ? window::WindowRect(item) : QRectF();
    }
    /// The name offered and the partners' sex, asked of a player with no save at the first start.
    void NameTheHero() {
        // A named player goes straight into the life.
        const auto naming = []() -> services::WriteName* {
            auto* menu = core::MainCtrl::instance.get();
            return menu && menu->writeName && menu->writeName->IsShown() ? menu->writeName : nullptr;
        };
        test::WaitUntil(
            *driver, [&] { return naming() || !core::MainCtrl::instance; }, 2);
        if (!naming()) return;
        Shot("naming");
        Tap(naming()->btnOk);
        auto* sexChoice = static_cast<family::FereChooseSex*>(runtime->Scenes().Current()->Find("FereChooseSex"));
        ASSERT_NE(sexChoice, nullptr);
        ASSERT_TRUE(test::WaitUntil(
            *driver, [&] { return sexChoice->IsShown(); }, 2));
        Tap(sexChoice->btn1);
        Tap(sexChoice->btnOk);
    }
    core::GameCtrl& Hub() { return *core::GameCtrl::instance.get(); }
    GuidCtrl& Guide() { return *Hub().m_GuidCtrl; }
    /// The tutorial's step, or -1 outside a life.
    int StepNow() { return core::GameCtrl::instance ? Guide().stepNum : -1; }
    core::NormalLifeTabs& Tabs() { return static_cast<core::NormalLifeTabs&>(*Hub().m_systemController); }
    void Tap(engine::Node& node) {
        const std::string path = node.Path();
        // The guide's dimming takes the player's scrolling: what a step lifts is brought into view for
        // the player, within the second the window takes for it.
        if (node.Flag("lifted") && core::GameCtrl::instance && Guide().bg_Img.IsShown()) {
            const QPointer<QQuickItem> item = window::ItemShowing(window->View().rootObject(), node);
            ASSERT_NE(item, nullptr) << path;
            EXPECT_TRUE(test::WaitUntil(
                *driver, [&item] { return item && window::WhollyShown(item); }, 1))
                << path << " is lifted off screen at step " << StepNow();
        }
        // Brought into view first, so that the dimming's hole has followed it there.
        driver->Reach(node);
        driver->Wait(0.1);
        ASSERT_TRUE(driver->Tap(node)) << path << " at step " << StepNow() << "; modals " << test::ShownModals();
    }
    /// Waits until the step's "next" button is offered, and takes it.
    void Next() {
        GuidStepPanel* step = Guide().CurrentStep();
        ASSERT_NE(step, nullptr);
        ASSERT_TRUE(test::WaitUntil(
            *driver, [step] { return step->btnNext.IsShown(); }, 5))
            << "no way on at step " << Guide().stepNum << Reachable(*step);
        Tap(step->btnNext);
    }
    /// A step whose controls are not there at all passes by itself; any other offers its way on.
    void NextOrPassed() {
        const int at = Guide().stepNum;
        GuidStepPanel* step = Guide().CurrentStep();
        ASSERT_NE(step, nullptr);
        ASSERT_TRUE(test::WaitUntil(
            *driver, [&] { return Guide().stepNum != at || step->btnNext.IsShown(); }, 5))
            << "no way on at step " << at << Reachable(*step);
        if (Guide().stepNum == at) Tap(step->btnNext);
    }
    /// The step's nodes that the player can tap, for failure messages.
    std::string Reachable(const GuidStepPanel& step) {
        std::string paths;
        for (const auto& canvas : step.m_targetCanvas.canvas_list)
            if (canvas.taget_Canvas && runtime->CanTap(*canvas.taget_Canvas))
                paths += " " + canvas.taget_Canvas->Path();
        return paths;
    }
    void Shot(const std::string& name) { TakePicture(shotPrefix + name); }
    /// The pictures' prefix, which names the window's shape where it is not the phone's.
    std::string shotPrefix = "tutorial_";
    engine::Node* FirstShown(const std::function<engine::Node*(std::size_t)>& row) {
        for (std::size_t i = 0; i < 16; ++i)
            if (engine::Node* node = row(i); node && runtime->CanTap(*node)) return node;
        return nullptr;
    }
    /// Plays the step that is shown, the way given; the step after it must follow.
    void PlayStep(int shown, Play how);
    void PlayWholeTutorial(Play how) {
        ASSERT_TRUE(test::WaitForMenu(*driver));
        auto& start = *StartGuidCtrl::instance;
        EXPECT_TRUE(start.startStep.IsShown());
        EXPECT_TRUE(start.bg_Img.IsShown());
        Shot("menu_start");
        Tap(core::MainCtrl::instance->btnStart);
        NameTheHero();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(test::WaitForLife(*driver)) << test::ShownModals();
        for (int shown = 0; shown < core::kTutorialShownSteps && !HasFatalFailure(); ++shown) {
            ASSERT_TRUE(test::WaitUntil(
                *driver, [&] { return Guide().stepNum == shown + 1; }, 10))
                << "step " << shown << " did not show; the chain is at " << Guide().stepNum;
            PlayStep(shown, how);
        }
    }
};

void TutorialWindowTest::PlayStep(int shown, Play how) {
    auto& hub = Hub();
    const bool astray = how == Play::Astray;
    switch (shown) {
        case 0:
            Shot("intro");
            Next();
            test::ReadMessages(*driver);
            // The life's first spouse is chosen before the tutorial goes on.
            test::MarryTheFirstOffered(*driver);
            test::ReadMessages(*driver);
            break;
        case 1: {
            engine::Node* rice = nullptr;
            for (auto* row : hub.goodsShop->GetMShopItems())
                if (row->data->ID == economy::GoodsShop::kTutorialFirst) rice = &row->btn;
            ASSERT_NE(rice, nullptr);
            // The first market teaches with rice alone, at its lowest price.
            EXPECT_EQ(hub.goodsShop->GetMShopItems().size(), 1u);
            Shot("goods");
            Tap(*rice);
            break;
        }
        case 2:
            if (astray) {
                // Nothing bought: the panel closes and the step stays, until it offers its way on.
                ASSERT_TRUE(driver->Type(hub.goodsBuy->input_UI, "0"));
                Tap(hub.goodsBuy->buy_Btn);
                EXPECT_EQ(Guide().stepNum, 3);
                Next();
            } else {
                Tap(hub.goodsBuy->buy_Btn);
            }
            break;
        case 3:
            Tap(Tabs().tabCompany);
            EXPECT_TRUE(hub.industryCtrl->IsShown());
            Shot("company");
            Next();
            break;
        case 4: Tap(hub.industryCtrl->curLand()->unlock_btn); break;
        case 5:
            // The dialog's close lies under the dimming: only the purchase goes on.
            EXPECT_FALSE(runtime->CanTap(hub.industryCtrl->m_BuyLand_ctrl.btnClose));
            Tap(hub.industryCtrl->m_BuyLand_ctrl.btnBuy);
            break;
        case 6: {
            engine::Node* plot = FirstShown([&hub](std::size_t i) -> engine::Node* {
                return i < hub.industryCtrl->tf_Content.Size() ? &hub.industryCtrl->tf_Content[i].btnChoose : nullptr;
            });
            ASSERT_NE(plot, nullptr);
            Tap(*plot);
            break;
        }
        case 7: {
            engine::Node* entry = nullptr;
            for (auto* item : hub.industryCtrl->m_Choose_ctrl.m_Choose_Item)
                if (item->m_data.buildTime == 0 && runtime->CanTap(item->choose_Btn)) entry = &item->choose_Btn;
            ASSERT_NE(entry, nullptr);
            Shot("chooser");
            // The pick shows the trade's details: the dialog stays, and the next tap lands where aimed.
            const QRectF before = WhereIs(*entry);
            Tap(*entry);
            driver->Wait(0.2);
            Shot("chooser_picked");
            EXPECT_EQ(WhereIs(*entry), before);
            break;
        }
        case 8: Tap(hub.industryCtrl->m_Choose_ctrl.btnBuild); break;
        case 9: Tap(hub.btnNextYear); break;
        case 10: {
            // The second market sells that rice dear and offers jewellery cheap.
            const auto& offer = hub.goodsShop->GetMShopItems();
            EXPECT_EQ(offer.size(), 5u);
            if (offer.size() >= 2) {
                EXPECT_EQ(offer[0]->data->ID, economy::GoodsShop::kTutorialFirst);
                EXPECT_EQ(offer[0]->data->goodsPriceState, economy::GoodsPriceState::High);
                EXPECT_EQ(offer[1]->data->goodsPriceState, economy::GoodsPriceState::Low);
            }
            auto& summary = test::LifeScene().summary;
            ASSERT_TRUE(test::WaitUntil(
                *driver, [&summary] { return summary.IsShown(); }, 5));
            Shot("summary");
            Tap(summary.btnClose);
            break;
        }
        case 11: {
            auto& news = test::LifeScene().hints.objGoodsMsg;
            if (news.IsOpen()) {
                Shot("news");
                Tap(news.btnClose);
            }
            engine::Node* stack = FirstShown([&hub](std::size_t i) -> engine::Node* {
                return i < hub.goodsPack->packItem_list.size() ? &hub.goodsPack->packItem_list[i]->btn : nullptr;
            });
            if (astray || !stack) {
                EXPECT_EQ(stack, nullptr) << "nothing was bought";
                // An empty warehouse has no goods to point at: the step passes over.
                NextOrPassed();
            } else {
                Tap(*stack);
            }
            break;
        }
        case 12:
            if (astray) {
                Next();
            } else {
                Shot("sell");
                Tap(hub.goodsSeal->sell_Btn);
            }
            break;
        case 13:
            // The first sale may win an achievement, whose popup is read first.
            test::ReadMessages(*driver);
            Tap(Tabs().tabFere);
            break;
        case 14:
            // The family panel opens on its spouses; its house tab, lifted too, shows the house.
            Shot("family");
            if (!hub.houseCtrl->IsShown()) Tap(hub.familyCtrl->tabHouse);
            EXPECT_TRUE(hub.houseCtrl->IsShown());
            Tap(hub.houseCtrl->btnUpgrade);
            break;
        case 15:
            Shot("houses");
            // The houses stand in a carousel: the last comes into the middle by its arrow.
            if (astray)
                while (hub.houseCtrl->houseUpdate.btnRight.IsShown()) Tap(hub.houseCtrl->houseUpdate.btnRight);
            Tap(hub.houseCtrl->houseUpdate.tfContent[astray ? hub.houseCtrl->houseUpdate.tfContent.Size() - 1 : 0]
                    .btnUpgrade);
            // The house asks before it is bought; its answer is lifted with the houses.
            EXPECT_TRUE(hub.houseCtrl->houseUpdate.ask.IsShown());
            Tap(hub.houseCtrl->houseUpdate.ask.btnBuy);
            // A house too dear is refused with a message, read above the dimming, after which the chain
            // moves on.
            test::ReadMessages(*driver);
            break;
        case 16:
            if (astray) {
                Next();
            } else {
                // The pastimes screen is the way to the dating panel, whose opening moves the chain on;
                // its tab in the life screen's footer shows through the dimming.
                Shot("pastimes_tab");
                Tap(Tabs().tabEntertain);
                ASSERT_TRUE(hub.entertainCtrl->IsShown());
                // The screen's first-visit greeting is read above the dimming.
                ASSERT_TRUE(hub.entertainCtrl->entertainmentHint_FirstIn.IsShown());
                Shot("dating_entry");
                Tap(hub.entertainCtrl->entertainmentHint_FirstIn.btnClose);
                Tap(hub.entertainCtrl->btnDate);
                EXPECT_TRUE(hub.dateCtrl->IsShown());
            }
            break;
        case 17: {
            engine::Node* candidate = FirstShown([&hub](std::size_t i) -> engine::Node* {
                return i < hub.dateCtrl->tfContent.Size() ? &hub.dateCtrl->tfContent[i].btn : nullptr;
            });
            if (astray || !candidate) {
                EXPECT_TRUE(astray) << "the dating panel offers the partner left over from the first marriage";
                NextOrPassed();
            } else {
                Shot("dating");
                Tap(*candidate);
            }
            break;
        }
        case 18:
            Shot("closing");
            Next();
            break;
        default: FAIL() << "no step " << shown;
    }
}

TEST_F(TutorialWindowTest, ANewPlayerGetsThroughByTaps) {
    BootNewPlayer();
    ASSERT_FALSE(HasFatalFailure());
    PlayWholeTutorial(Play::AsShown);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(PlayerPrfsTools::PlayData().tag_FirstTimeIn);
    EXPECT_EQ(Guide().CurrentStep(), nullptr);
    EXPECT_FALSE(Guide().bg_Img.IsShown());
    EXPECT_TRUE(Hub().entertainCtrl->isGuid);
    // The tutorial ends on the industries, and the life goes on by taps.
    EXPECT_TRUE(Hub().industryCtrl->IsShown());
    Shot("after");
    // The candidate's panel stays open: dated up to the last step of good feeling, the partner left
    // over from the first marriage is refused for the full house, and the panel closes.
    auto& date = Hub().dateCtrl->dateFereMsg;
    ASSERT_TRUE(date.IsShown());
    auto* partner = date.curFere.get();
    ASSERT_NE(partner, nullptr);
    for (int i = 0; i < 10 && date.IsShown() && partner->curGoodFeeling < 99; ++i) Tap(date.btnAssociate);
    EXPECT_EQ(partner->curGoodFeeling, 99);
    Tap(date.btnAssociate);
    EXPECT_EQ(test::ReadMessages(*driver), 1) << "the full-house message";
    EXPECT_EQ(core::Player::Instance().listFere.size(), 1u);
    if (date.IsShown()) Tap(date.btnClose);
    Tap(Hub().dateCtrl->btnClose);
    Tap(Hub().entertainCtrl->btnClose);
    // The tutorial's year turn counted: a later turn no longer jumps to the market.
    const int age = core::GameDataController::Instance().year;
    test::NextYear(*driver);
    EXPECT_EQ(core::GameDataController::Instance().year, age + 1);
    EXPECT_TRUE(Hub().industryCtrl->IsShown());
}

/// The steps at the two other shapes of the window, the 3:4 one the shortest: each lifts what it
/// names where the player sees it.
class TutorialShapeTest : public TutorialWindowTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(TutorialShapeTest, EachStepShowsWhatItLifts) {
    shotPrefix = GetParam().height() * 3 <= GetParam().width() * 4 ? "tutorial_short_" : "tutorial_long_";
    BootNewPlayer(GetParam());
    ASSERT_FALSE(HasFatalFailure());
    PlayWholeTutorial(Play::AsShown);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(PlayerPrfsTools::PlayData().tag_FirstTimeIn);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialShapeTest, ::testing::Values(QSize(600, 800), QSize(450, 1050)));

/// The career reputation of the first rank of honour.
constexpr double kFirstRankOfHonour = 300;

TEST_F(TutorialWindowTest, ANewPlayersFirstEveningByClicks) {
    BootWithoutSave();
    PassFirstStart();
    ASSERT_FALSE(HasFatalFailure());
    PlayWholeTutorial(Play::AsShown);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(PlayerPrfsTools::PlayData().tag_FirstTimeIn);
    // The tutorial ends with a candidate's panel open over the pastimes: each is closed.
    if (Hub().dateCtrl->dateFereMsg.IsShown()) Tap(Hub().dateCtrl->dateFereMsg.btnClose);
    if (Hub().dateCtrl->IsShown()) Tap(Hub().dateCtrl->btnClose);
    if (Hub().entertainCtrl->IsShown()) Tap(Hub().entertainCtrl->btnClose);
    ASSERT_FALSE(HasFatalFailure());
    // The tea garden built in the tutorial pours its coins behind its figures.
    Tap(Tabs().tabCompany);
    TakePicture("tutorial_industry_pouring", 1.0);
    // A life of trade wins the first rank of honour over the lives (300 reputation in all), whose message
    // waits for the menu after the life, where the talent guide starts too.
    PlayerPrfsTools::PlayData().cumulationReputation = kFirstRankOfHonour;
    // The rest of the life, its end screen with its guide, and the menu after it with the talent guide
    // and the messages the life earned: each is read and followed by clicks.
    test::PlayFirstLifeToTheEnd(*driver);
    ASSERT_FALSE(HasFatalFailure());
    Shot("menu_after");
    EXPECT_EQ(PlayerPrfsTools::PlayData().allRound, 1);
    EXPECT_FALSE(core::Global::Instance().tag_talentGuid);
    // The second life starts from the menu as any other.
    test::StartLife(*driver);
    ASSERT_FALSE(HasFatalFailure());
    Shot("second_life");
}

TEST_F(TutorialWindowTest, NoTapStrandsAPlayerWhoGoesAstray) {
    BootNewPlayer();
    ASSERT_FALSE(HasFatalFailure());
    PlayWholeTutorial(Play::Astray);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(PlayerPrfsTools::PlayData().tag_FirstTimeIn);
    EXPECT_FALSE(Guide().bg_Img.IsShown());
    test::NextYear(*driver);
}

}  // namespace
