// A life's screens: the market and the warehouse with their dialogs, the industries, the house, the
// bank and the business bar, the worn heirlooms, the life's offers, a year's summary with the life's
// menu with the question on closing the window, and the road to the end screen.
#include <algorithm>
#include <utility>

#include "core/game/game_menu_ctrl.h"
#include "core/game/game_sys_btn_ctrl.h"
#include "core/game/leave_question.h"
#include "core/game/life_tabs.h"
#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "economy/asset/asset_level.h"
#include "economy/bank/bank_panels.h"
#include "economy/house/house_ctrl.h"
#include "economy/industry/industry_ctrl.h"
#include "economy/market/goods_buy.h"
#include "economy/market/goods_shop.h"
#include "economy/selling/goods_seal.h"
#include "economy/warehouse/goods_pack.h"
#include "family/children/child_ctrl.h"
#include "family/children/child_entity.h"
#include "family/children/child_show.h"
#include "family/children/family_ctrl.h"
#include "family/mood/mood_event_ctrl.h"
#include "progression/achievement/achievement_show.h"
#include "progression/heirloom/heirloom_ctrl.h"
#include "progression/heirloom/heirloom_game.h"
#include "services/offers/industry_ad_ask.h"
#include "services/offers/mod_ad_result_tip.h"
#include "services/offers/refresh_ad_ask.h"
#include "services/offers/watch_ad_add_money.h"
#include "services/offers/watch_ad_add_money_new.h"
#include "tour/tour.h"
#include "window/items.h"

namespace tour {
namespace {

class LifeTour : public TourTest {
protected:
    core::NormalLifeTabs& Normal() { return static_cast<core::NormalLifeTabs&>(*Hub().m_SysBtnCtrl->tabs_01); }
    core::BusinessLifeTabs& Business() { return static_cast<core::BusinessLifeTabs&>(*Hub().m_SysBtnCtrl->tabs_02); }
};

TEST_P(LifeTour, TheMarketTheIndustriesTheHouseAndTheBank) {
    Boot(SeasonedPlayer());
    ASSERT_FALSE(HasFatalFailure());
    StartLife();
    ASSERT_FALSE(HasFatalFailure());
    Look("market", *Hub().goodsShop);

    // Buy in two taps, sell in two.
    Tap(Hub().goodsShop->GetMShopItems().front()->btn);
    Look("buy", *Hub().goodsBuy);
    Tap(Hub().goodsBuy->buy_Btn);
    ASSERT_FALSE(Hub().goodsPack->packItem_list.empty());
    Tap(Hub().goodsPack->packItem_list.front()->btn);
    Look("sell", *Hub().goodsSeal);
    Tap(Hub().goodsSeal->close_Btn);
    Tap(Hub().goodsPack->btnBuyPackRoom);
    Look("warehouse_room", Hub().goodsPack->m_BuyPackRoom);
    Tap(Hub().goodsPack->m_BuyPackRoom.close_Btn);

    auto& hero = core::Player::Instance();
    hero.money = 5e9;
    hero.SetReputationToTarget(1200);
    Tap(Normal().tabCompany);
    auto& board = *Hub().industryCtrl;
    Look("industries", board);
    Tap(board.tf_Content[0].btnChoose);
    Tap(board.m_Choose_ctrl.m_Choose_ItemDic.at("tx_industry_name_1002")->choose_Btn);
    Look("industry_types", board.m_Choose_ctrl);
    Tap(board.m_Choose_ctrl.btnBuild);
    Tap(board.curLand()->unlock_btn);
    Look("industry_land", board.m_BuyLand_ctrl);
    Tap(board.m_BuyLand_ctrl.btnBuy);
    Tap(board.tf_Content[0].up_Obj);
    Look("industry_upgrade", board.m_Industry_UpLevel);
    Tap(board.m_Industry_UpLevel.btnClose);
    board.tf_Content[0].GetData()->cur_Incom = -3000;
    Tap(board.tf_Content[0].btnSup);
    Look("industry_subsidy", board.m_Industry_Sup);
    Tap(board.m_Industry_Sup.btnClose);
    Tap(board.tf_Content[0].btnDetail);
    Look("industry_detail", board.industryDetail);
    Tap(board.industryDetail.btnSeal);
    Look("industry_downgrade", board.m_Industry_DownLevel);
    Tap(board.m_Industry_DownLevel.btnClose);
    Tap(board.industryDetail.btnClose);

    // The house, through the family tab and the family panel's house tab.
    Tap(Normal().tabFere);
    Tap(Hub().familyCtrl->tabHouse);
    auto& houses = *Hub().houseCtrl;
    Look("house", houses);
    Tap(houses.btnUpgrade);
    Look("house_upgrades", houses.houseUpdate);
    Tap(houses.houseUpdate.tfContent[0].btnUpgrade);
    Look("house_buy_ask", houses.houseUpdate.ask);
    Tap(houses.houseUpdate.ask.btnBuy);
    // What the new house brings: a partner met there, a message.
    CloseAll();
    Tap(houses.btnSeal);
    Look("house_sell", houses.houseSeal);
    Tap(houses.houseSeal.btnClose);

    Hub().ChangeSysBtnState();
    driver->Settle();
    Tap(Business().tabBank);
    auto& bank = *Hub().bankCtrl;
    Look("bank", bank);
    Tap(bank.bankArea_Main.btnBuild);
    Look("bank_found", bank.bankBuildMainBank);
    Tap(bank.bankBuildMainBank.btnOk);
    Look("bank_founded", bank);
    Tap(bank.bankArea_Main.listArea[0]->btn);
    Look("bank_branch", bank.bankAreaDetail);
    Tap(bank.bankAreaDetail.btnBuild);
    Tap(bank.bankArea_Main.btnDetail);
    Look("bank_head", bank.bankAreaDetail_Main);
    Tap(bank.bankAreaDetail_Main.btnClose);
    bank.bankArea_Main.finalEearning = -2e8;
    bank.bankRiskAsk->Init();
    Look("bank_storm", *bank.bankRiskAsk);
    Tap(bank.bankRiskAsk->btnYes);
    CloseAll();

    // The next storm comes on deposits far beyond all the hero owns: the bank breaks up, and says so.
    constexpr double kDepositsBeyondTheFortune = 1e13;
    bank.tag_testMustMeetStorm = true;
    ASSERT_FALSE(bank.bankArea_Main.listArea.empty());
    bank.bankArea_Main.listArea[0]->suck = kDepositsBeyondTheFortune;
    Hub().ChangeSysBtnState();
    driver->Settle();
    Tap(Hub().btnNextYear);
    auto& broken = *bank.bankHint;
    for (int i = 0; i < 10 && !broken.IsShown(); ++i)
        if (test::ReadMessages(*driver, 1) == 0) driver->Wait(0.1);
    Look("bank_broken", broken);
    Tap(broken.btnClose);
    bank.tag_testMustMeetStorm = false;
    ReadMessages();
}

TEST_P(LifeTour, TheHeirloomsOfALifeAndItsOffers) {
    // The second life is offered the trial of an heirloom of the top quality.
    LocalSelfJsonData save = SeasonedPlayer();
    save.allRound = 1;
    Boot(save);
    ASSERT_FALSE(HasFatalFailure());
    EnterLife();
    ASSERT_FALSE(HasFatalFailure());
    auto& hints = Life().hints;
    auto& trial = *hints.heirloomTaste;
    // The first spouse is chosen before it.
    for (int i = 0; i < 10 && !trial.IsShown(); ++i) {
        if (test::FirstSpouseChoice())
            test::MarryTheFirstOffered(*driver);
        else if (test::ReadMessages(*driver, 1) == 0)
            break;
    }
    Look("heirloom_trial", trial);
    Tap(trial.btnYes);
    auto& taken = *hints.heirloomTaste_After;
    ASSERT_TRUE(WaitFor([&] { return taken.IsShown(); }, 3)) << test::ShownModals();
    Look("heirloom_trial_taken", taken);
    Tap(taken.btnClose);
    ReadMessages();
    test::MarryTheFirstOffered(*driver);
    ReadMessages();

    // A worn heirloom's skill acts, and says so.
    auto& registry = progression::HeirloomCtrl::Instance();
    ASSERT_FALSE(registry.dicEquipEntity.empty());
    registry.heirloomSkill.OnlyShowHint(registry.dicEquipEntity.begin()->first);
    hints.ShowHintText();
    Look("heirloom_acts", *hints.heirloomHint_Game);
    Tap(hints.heirloomHint_Game->btnClose);

    auto& worn = *Hub().heirloomShow_Game;
    Tap(worn.btnOpen);
    Look("worn_heirlooms", worn);
    Tap(worn.btnClose);

    engine::Node* opener = Life().Find("btnAddMoney");
    ASSERT_NE(opener, nullptr);
    Tap(*opener);
    Look("add_money", *services::WatchADAddMoney::instance);
    CloseAll();
    // The gift is looked for once a year: the first year's look is cleared, as a new year clears it.
    core::GameDataController::Instance().year = 20;
    auto& gift = *services::WatchADAddMoneyNew::instance;
    gift.tag_hasTrig = false;
    ASSERT_TRUE(gift.CheckAppear());
    Look("milestone_gift", gift);
    CloseAll();
    services::IndustryADAsk::instance->Show();
    Look("industry_doubling", *services::IndustryADAsk::instance);
    CloseAll();
    auto& shop = *services::GoodRefeshADAsk::instance;
    shop.UpdateUI();
    shop.SetActive(true);
    Look("refresh_shop", shop);
    CloseAll();
    auto& tip = *Life().hints.m_ModADResultTip;
    tip.Show("听完一段说书，心里敞亮了，这事就这么过去了。");
    Look("mood_result", tip);
    CloseAll();
}

TEST_P(LifeTour, AYearsSummaryAndTheLifesMenu) {
    Boot(SeasonedPlayer());
    ASSERT_FALSE(HasFatalFailure());
    StartLife();
    ASSERT_FALSE(HasFatalFailure());
    auto& hero = core::Player::Instance();
    hero.money = 5e9;
    hero.SetReputationToTarget(1200);

    // A grown child who has made a name as a scholar, so that the year brings a line of each kind.
    ASSERT_FALSE(hero.listFere.empty());
    auto& spouse = *hero.listFere.front();
    auto& children = *Hub().childCtrl;
    children.SetBornChild(spouse);
    children.AdoptBabies(spouse);
    Hub().childShow->CreateItem();
    ASSERT_FALSE(children.Children().empty());
    family::ChildEntity& child = *children.Children().front();
    child.age = child.adultAge;
    child.lifeMode = family::ChildLifeMode::CarveOut_Scholar;
    child.annualReputation = 400;

    // An industry, and the question of its manager.
    Tap(Normal().tabCompany);
    auto& board = *Hub().industryCtrl;
    Tap(board.tf_Content[0].btnChoose);
    Tap(board.m_Choose_ctrl.m_Choose_ItemDic.at("tx_industry_name_1002")->choose_Btn);
    Tap(board.m_Choose_ctrl.btnBuild);
    Tap(board.tf_Content[0].btnDetail);
    Tap(board.industryDetail.btnFindHost);
    Look("industry_manager", board.industryChangeHost);
    Tap(board.industryChangeHost.btnTurnCancel);
    CloseAll();

    // A bank, the question of its manager and its sale.
    Hub().SwitchSysBtn();
    driver->Settle();
    Tap(Business().tabBank);
    auto& bank = *Hub().bankCtrl;
    Tap(bank.bankArea_Main.btnBuild);
    Tap(bank.bankBuildMainBank.btnOk);
    Tap(bank.bankArea_Main.btnDetail);
    Tap(bank.bankAreaDetail_Main.btnFindHost);
    Look("bank_manager", bank.bankChangeHost);
    Tap(bank.bankChangeHost.btnTurnCancel);
    CloseAll();
    Tap(bank.bankArea_Main.btnDetail);
    Tap(bank.bankAreaDetail_Main.btnSeal);
    Look("bank_sell", bank.bankSealEnsure);
    CloseAll();
    Hub().ChangeSysBtnState();
    driver->Settle();

    // The year turns: its summary opens first, then the fortune's new grade (the first three grades
    // have a message).
    const double holdings = hero.GetTotalMoney() - hero.money;
    constexpr double kThirdGradeFortune = 8e8;
    ASSERT_LT(holdings, kThirdGradeFortune);
    hero.money = kThirdGradeFortune - holdings;
    Tap(Hub().btnNextYear);
    auto& summary = Life().summary;
    ASSERT_TRUE(WaitFor([&] { return summary.IsShown(); }, 5)) << test::ShownModals();
    Look("year_summary", summary);
    Tap(summary.btnClose);
    auto& grade = *Life().hints.assetLvHint;
    for (int i = 0; i < 10 && !grade.IsShown(); ++i)
        if (test::ReadMessages(*driver, 1) == 0) break;
    Look("fortune_grade", grade);
    Tap(grade.btnHide);
    ASSERT_TRUE(WaitFor([&] { return !grade.IsShown(); }, 3));
    ReadMessages();
    // Shown again from the life's screen, as it was built.
    Tap(Hub().btnSummary);
    Shot("year_summary_again");
    CloseAll();

    // A badge reached, and a mood so high that it costs a fifth of the cash.
    auto& hints = Life().hints;
    hints.ShowAchievementHint(1012);
    hints.ShowHintText();
    Look("badge_reached", *hints.achievementHint);
    Tap(hints.achievementHint->btnClose);
    family::MoodEventSkill::LoseMoney2001();
    hints.ShowHintText();
    Look("mood_event", Life().modEventTip);
    Tap(Life().modEventTip.btnOk);
    ReadMessages();

    // The life's menu: its help, its about and the question before retiring early.
    auto& menu = Life().menu;
    Tap(Hub().btnMenu);
    Look("life_menu", menu);
    Tap(menu.btnHelp);
    Look("life_help", menu.help_obj);
    Tap(menu.help_obj.btnClose);
    Tap(menu.btnAbout);
    Look("life_about", menu.about_obj);
    Tap(menu.about_obj.btnClose);
    Tap(menu.btnRetire);
    Look("life_retire_question", menu.retire_obj);
    Tap(menu.retire_obj.btnCancel);
    CloseAll();

    // The question of a player who closes the window in the middle of the life.
    auto* leave = static_cast<core::LeaveQuestion*>(runtime->Top().Find("leaveQuestion"));
    ASSERT_NE(leave, nullptr);
    window->View().close();
    Look("leave_question", *leave);
    Tap(leave->btnStay);
}

TEST_P(LifeTour, ToTheEndScreen) {
    // The first life ends with the end screen's own guide.
    LocalSelfJsonData save = SeasonedPlayer();
    save.allRound = 0;
    Boot(save);
    ASSERT_FALSE(HasFatalFailure());
    StartLife();
    ASSERT_FALSE(HasFatalFailure());
    Tap(Hub().btnNextYear);
    driver->Wait(0.5);
    Shot("year_turn");
    ReadMessages();
    test::PlayUntilAge(*driver, 60);
    ASSERT_FALSE(HasFatalFailure());
    auto& scene = Life();
    Tap(Hub().btnNextYear);
    Look("retire_offer", scene.offer);
    // Diamonds buy the five more years.
    Tap(scene.offer.diamond_btn);
    ReadMessages();
    test::PlayUntilAge(*driver, 65);
    ASSERT_FALSE(HasFatalFailure());
    Tap(Hub().btnNextYear);
    // The offer comes again; this time the hero retires.
    if (scene.offer.IsShown()) Tap(scene.offer.btnRetireNow);
    Look("retire_confirm", scene.ensure);
    Tap(scene.ensure.btnOk);
    auto& over = scene.gameOver;
    ASSERT_TRUE(over.IsShown());
    Look("end_story", over);
    // Two taps close together show the whole story at once. The first life's guide then walks through
    // the story, the award and the way out, and the life's talent points come over the screen.
    Tap(over.btnScreen);
    Tap(over.btnScreen);
    bool guided = false;
    bool awarded = false;
    for (int step = 0; step < 20; ++step) {
        driver->Wait(0.3);
        if (scene.talentPoints.IsShown()) {
            if (!std::exchange(awarded, true)) {
                Look("end_talent_points", scene.talentPoints);
                // The first life's award offers no video, nor the count of videos left.
                EXPECT_TRUE(window::ItemsShowing(window->View().rootObject(), scene.talentPoints.txSurplus).empty());
            }
            Tap(scene.talentPoints.objBtn_GetAtOnce);
            continue;
        }
        const auto guide = std::ranges::find_if(over.guid_list, [](auto* one) { return one->btnNext.IsShown(); });
        if (guide != over.guid_list.end()) {
            if (!std::exchange(guided, true)) Look("end_guide", **guide);
            Tap((*guide)->btnNext);
            continue;
        }
        if (guided && awarded) break;
        ReadMessages();
    }
    EXPECT_TRUE(guided);
    EXPECT_TRUE(awarded);
    Look("end_screen", over);
    Tap(over.btnDetial);
    Look("end_details", over.detial_Obj);
    EXPECT_FALSE(over.txDetialRecords.GetText().empty());
    Tap(over.btnCloseDetial);
    Tap(over.Ok_Button.IsShown() ? over.Ok_Button : over.Ok_Button_ACM);
    // Back in the menu, the talent guide points at the talents the life's points buy.
    ASSERT_TRUE(WaitFor([] {
        auto menu = core::MainCtrl::instance;
        return menu && menu->guid_Talent && menu->guid_Talent->IsShown() && !core::MainCtrl::Process().duringLoad;
    })) << test::ShownModals();
    Look("talent_guide", *Menu().guid_Talent);
    test::FollowMenuGuides(*driver);
    ASSERT_FALSE(HasFatalFailure());
    Shot("menu_after_a_life");
}

INSTANTIATE_TEST_SUITE_P(Shapes, LifeTour, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Landscape, LifeTour, ::testing::Values(kLandscape),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tour
