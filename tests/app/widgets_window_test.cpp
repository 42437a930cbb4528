// The small widgets where the screens use them, with real clicks and drags in the window: the houses'
// carousel, the burst over an upgraded plot kept to the board's visible band, the life screen's figures
// on a tall screen, the talent points counting up, the announcement's sheet and the scenario strip.
#include <QQuickItem>
#include <QTest>
#include <cmath>

#include "core/game/game_ctrl.h"
#include "core/game/game_menu_ctrl.h"
#include "core/game/game_sys_btn_ctrl.h"
#include "core/game/life_tabs.h"
#include "core/hero/player.h"
#include "core/menu/main_ctrl.h"
#include "core/menu/main_menu_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/scenes/game_scene.h"
#include "economy/house/house_ctrl.h"
#include "economy/industry/industry_ctrl.h"
#include "events/scenarios/drama_show_main.h"
#include "family/children/family_ctrl.h"
#include "foundation/widgets/node_geometry.h"
#include "foundation/widgets/sorting_layers.h"
#include "online/announce/announcement_manager.h"
#include "support/life_script.h"
#include "support/window_fixture.h"
#include "window/items.h"

namespace {

class WidgetsWindowTest : public test::WindowTest {
protected:
    core::GameCtrl& Hub() { return *core::GameCtrl::instance.get(); }
    core::MainCtrl& Menu() { return *core::MainCtrl::instance; }
    core::NormalLifeTabs& Normal() { return static_cast<core::NormalLifeTabs&>(*Hub().m_SysBtnCtrl->tabs_01); }
    void Click(engine::Node& node) { ASSERT_TRUE(driver->Tap(node)) << node.Path() << "; " << test::ShownModals(); }
    void Shot(const std::string& name) { TakePicture("widgets_" + name); }

    /// A player past the tutorial, at the menu, in a window of this size.
    void BootAtMenu(QSize size = {540, 960}) {
        BootWithHero("沈守拙", false, size);
        ASSERT_TRUE(test::WaitForMenu(*driver)) << test::ShownModals();
    }
    /// A life begun from the menu, its introduction and first messages read.
    void StartLife() { test::StartLife(*driver); }

    QQuickItem* ItemOf(const engine::Node& node) { return window::ItemShowing(window->View().rootObject(), node); }

    /// A press, a slow sideways move by `dx` window pixels and a release, as a finger drags.
    void DragAcross(QQuickItem* item, double dx) {
        auto& view = window->View();
        const QPointF from = window::WindowRect(item).center();
        const QPointF to = from + QPointF(dx, 0);
        QTest::mousePress(&view, Qt::LeftButton, {}, from.toPoint());
        for (int step = 1; step <= 12; ++step) {
            QTest::mouseMove(&view, (from + (to - from) * (step / 12.0)).toPoint(), 16);
        }
        QTest::mouseRelease(&view, Qt::LeftButton, {}, to.toPoint(), 16);
        driver->Settle();
    }
};

double Y(const engine::Node& node) { return NodeGeometry::Position(node)[1]; }

/// A named player past the tutorial who has lived this many lives.
LocalSelfJsonData Veteran(int lives) {
    LocalSelfJsonData save;
    save.name = "沈守拙";
    save.tag_FirstTimeIn = false;
    save.allRound = lives;
    return save;
}

TEST_F(WidgetsWindowTest, TheHousesCarouselAndTheBurstOverAnUpgradedPlot) {
    ASSERT_NO_FATAL_FAILURE(BootAtMenu());
    ASSERT_NO_FATAL_FAILURE(StartLife());
    // A window of 540 x 960 is no taller than 2 : 1: the figures stay where they are.
    EXPECT_EQ(Y(*runtime->Scenes().Current()->Find("headerShift")), 0);
    auto& hero = core::Player::Instance();
    hero.money = 5e9;
    hero.SetReputationToTarget(1200);

    // The houses: the arrow brings the second into the middle, a drag to the right the first again and
    // one to the left the second, and the house bought is the one in the middle.
    Click(Normal().tabFere);
    Click(Hub().familyCtrl->tabHouse);
    auto& houses = *Hub().houseCtrl;
    Click(houses.btnUpgrade);
    auto& update = houses.houseUpdate;
    ASSERT_GE(update.tfContent.Size(), 2U);
    EXPECT_FALSE(update.btnLeft.IsShown());
    Shot("houses_first");
    Click(update.btnRight);
    EXPECT_EQ(update.carousel.targetNumber, 1);
    EXPECT_TRUE(update.btnLeft.IsShown());
    DragAcross(ItemOf(update.carousel), 160);
    EXPECT_EQ(update.carousel.targetNumber, 0);
    DragAcross(ItemOf(update.carousel), -160);
    EXPECT_EQ(update.carousel.targetNumber, 1);
    Shot("houses_second");
    const auto chosen = update.tfContent[1].houseId;
    Click(update.tfContent[1].btnUpgrade);
    // A house asks before it is bought, as land does.
    ASSERT_TRUE(houses.houseUpdate.ask.IsShown());
    Shot("house_buy_ask");
    Click(houses.houseUpdate.ask.btnBuy);
    ASSERT_NE(houses.curHouse, nullptr);
    EXPECT_EQ(houses.curHouse->ID, chosen);
    test::ReadMessages(*driver);

    // The industry board: an industry built and upgraded bursts over its plot while the plot is in
    // view, and the burst hides once the page scrolls the plot under the header.
    Click(Normal().tabCompany);
    auto& board = *Hub().industryCtrl;
    Click(board.tf_Content[0].btnChoose);
    Click(board.m_Choose_ctrl.m_Choose_ItemDic.at("tx_industry_name_1002")->choose_Btn);
    Click(board.m_Choose_ctrl.btnBuild);
    test::ReadMessages(*driver);
    auto& plot = board.tf_Content[0];
    Click(plot.up_Obj);
    Click(board.m_Industry_UpLevel.up_Button);
    driver->Settle();
    ASSERT_TRUE(plot.upEffect.IsShown());
    EXPECT_EQ(SortingLayers::Order(plot.upEffect), 1);  // just above the board
    driver->Wait(0.1);
    driver->Picture("widgets_industry_burst");
    QQuickItem* body = ItemOf(plot);
    while (body && body->objectName() != QStringLiteral("pageBody")) body = body->parentItem();
    ASSERT_NE(body, nullptr);
    const double bandTop = Y(board.bandTop);
    body->setProperty("contentY", body->property("contentY").toDouble() + (Y(plot.upEffect) - bandTop) + 40);
    driver->Settle();
    driver->Settle();
    EXPECT_LT(Y(plot.upEffect), bandTop);
    EXPECT_EQ(SortingLayers::Order(plot.upEffect), -1);
}

TEST_F(WidgetsWindowTest, OnATallScreenTheLifeScreensFiguresMoveDown) {
    ASSERT_NO_FATAL_FAILURE(BootAtMenu({480, 1040}));
    ASSERT_NO_FATAL_FAILURE(StartLife());
    EXPECT_EQ(Y(*runtime->Scenes().Current()->Find("headerShift")), 32);
    Shot("tall_life_screen");
}

TEST_F(WidgetsWindowTest, TheTalentPointsOfALifeCountUpToTheAward) {
    // Past the first life, whose end is a guide of its own.
    StoreSave(Veteran(3));
    BootAndOpen();
    ASSERT_TRUE(test::WaitForMenu(*driver)) << test::ShownModals();
    ASSERT_NO_FATAL_FAILURE(StartLife());
    auto& scene = static_cast<core::GameScene&>(*runtime->Scenes().Current());
    // A fortune that earns points, then an early retirement.
    core::Player::Instance().money = 5e8;
    Click(Hub().btnMenu);
    Click(scene.menu.btnRetire);
    Click(scene.menu.retire_obj.btnOk);
    auto& over = scene.gameOver;
    ASSERT_TRUE(WaitFor([&] { return over.IsShown(); }));
    Click(over.btnScreen);
    Click(over.btnScreen);
    auto& points = scene.talentPoints;
    ASSERT_TRUE(WaitFor([&] { return points.IsShown(); }, 5)) << test::ShownModals();
    const double award = points.curPoint;
    ASSERT_GT(award, 10);
    // Counting from nothing, the number is short of the award at first and ends on it.
    driver->Settle();
    EXPECT_LT(std::stod(points.txTitlePoiont.GetText()), award);
    driver->Picture("widgets_points_counting");
    driver->Wait(1.5);
    EXPECT_EQ(points.txTitlePoiont.GetText(), std::to_string(static_cast<int>(award)));
    Shot("points_counted");
}

TEST_F(WidgetsWindowTest, TheAnnouncementSheetKeepsItsFloorAndGrowsWithTheNotice) {
    ASSERT_NO_FATAL_FAILURE(BootAtMenu());
    auto& announce = *Menu().mainHintCtrl->m_announceTip;
    auto& content = online::AnnoucementContent::Instance();
    content.strNoticetitle = "春汛通告";
    content.strNoticeContent = "河上水涨，渡口暂停三日。";
    content.strNoticeDate = "三月初六";
    Click(Menu().btnMenu);
    Click(Menu().objMenu->btnAnnounce);
    ASSERT_TRUE(announce.panel.IsShown());
    driver->Settle();
    EXPECT_EQ(announce.sheet.Number("height"), online::AnnouncementManager::kSheetFloor);
    Shot("announcement_short");
    Click(announce.btnClose);

    std::string longNotice;
    for (int i = 0; i < 12; ++i) longNotice += "今春河上水涨，渡口暂停三日，往来客商请改走东关旱路，货栈照常收货。\n";
    content.strNoticeContent = longNotice;
    Click(Menu().objMenu->btnAnnounce);
    driver->Settle();
    const double text = announce.noticeSize.Number("height");
    EXPECT_GT(text + online::AnnouncementManager::kSheetMargin, online::AnnouncementManager::kSheetFloor);
    EXPECT_EQ(announce.sheet.Number("height"), text + online::AnnouncementManager::kSheetMargin);
    Shot("announcement_long");
}

TEST_F(WidgetsWindowTest, TheScenarioStripCentresAndChoosesTheCardADragLeaves) {
    // The picker opens from the third ranked tier.
    LocalSelfJsonData save = Veteran(12);
    save.m_CurQualifyingMsg.bigLv = Qualifying_BigLevel::Huangjin;
    save.m_CurQualifyingMsg.curIntegral = 180;
    StoreSave(save);
    BootAndOpen();
    // The menu greets a ranked player first.
    ASSERT_TRUE(WaitFor([] { return core::MainCtrl::instance && !core::MainCtrl::Process().duringLoad; }));
    for (int i = 0; i < 40 && !runtime->CanTap(Menu().btnDrama); ++i) {
        if (auto* close = test::MenuMessageClose(); close && runtime->CanTap(*close)) driver->Tap(*close);
        driver->Wait(0.2);
    }
    Click(Menu().btnDrama);
    auto& picker = *Menu().dramaShow_Main;
    ASSERT_TRUE(picker.IsShown());
    auto& strip = *picker.tabStrip;
    ASSERT_EQ(strip.childrenPos.size(), picker.listBtns.size());
    driver->Wait(1);
    Shot("scenario_strip");
    // Each card a drag's width to the left of the one in the middle.
    const auto before = static_cast<int>(std::find(picker.listBtns.begin(), picker.listBtns.end(), picker.curBtn) -
                                         picker.listBtns.begin());
    const int next = before + 1 < static_cast<int>(picker.listBtns.size()) ? before + 1 : before - 1;
    const double cardStep = events::DramaShow_Main::kCardWidth + events::DramaShow_Main::kCardSpacing;
    const double scale = window::WindowRect(ItemOf(strip)).width() / events::DramaShow_Main::kStripWidth;
    DragAcross(ItemOf(strip), (next > before ? -1 : 1) * cardStep * 0.8 * scale);
    EXPECT_EQ(strip.curCenterChildIndex, next);
    EXPECT_EQ(picker.curBtn, picker.listBtns[static_cast<std::size_t>(next)]);
    driver->Wait(1);
    EXPECT_FALSE(strip.isCentering);
    EXPECT_NEAR(NodeGeometry::Position(picker.tfContent_tabBtn)[0], strip.childrenPos[static_cast<std::size_t>(next)],
                strip.stopDistance);
    Shot("scenario_strip_dragged");
}

}  // namespace
