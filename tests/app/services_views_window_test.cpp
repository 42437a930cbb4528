// Every panel of the platform services opened in the real window, each drawn without a warning and left
// as a picture under build/screens: the menu's and the port's offers, the naming dialog, the life's
// offers, the compliance panels over the menu, and the stand-ins' video and share note.
#include <QImage>

#include "core/boot.h"
#include "core/game/game_ctrl.h"
#include "core/run/game_data_controller.h"
#include "economy/store/store_ctrl.h"
#include "foundation/save/local_self_json_data.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/save/save_text.h"
#include "online/ranked/settlement/qualifying_settlement.h"
#include "services/ads/ad_manager.h"
#include "services/compliance/vantrel_manager.h"
#include "services/hook/hook_ad_panels.h"
#include "services/naming/write_name.h"
#include "services/offers/industry_ad_ask.h"
#include "services/offers/mod_ad_result_tip.h"
#include "services/offers/refresh_ad_ask.h"
#include "services/offers/watch_ad_add_money.h"
#include "services/offers/watch_ad_add_money_new.h"
#include "services/offers/watch_ad_get_diamond.h"
#include "services/platform_ports.h"
#include "services/share/native_share_port.h"
#include "services/share/share_ctrl.h"
#include "standins/platform_stand_ins.h"
#include "standins/share/stand_in_share.h"
#include "standins/video/stand_in_video.h"
#include "support/life_script.h"
#include "support/start_passed.h"
#include "support/window_fixture.h"

namespace {

class ServicesViewsWindowTest : public test::WindowTest {
protected:
    void SetUp() override {
        LocalSelfJsonData save;
        save.name = "沈守拙";
        save.tag_FirstTimeIn = false;
        // Past the port's tutorial, so that the menu sets the port up and its offers pay into it.
        save.tag_onHookGuid = true;
        StoreSave(save);
        standins::InstallPlatformStandIns(*runtime, {});
        BootAndOpen();
        ASSERT_TRUE(test::WaitForMenu(*driver)) << test::ShownModals();
    }

    /// Draws what is open, leaves its picture, and closes it again.
    void Shot(const std::string& name, engine::Node& panel) {
        driver->Settle();
        EXPECT_TRUE(panel.IsShown()) << name;
        driver->Picture("services_" + name);
        panel.SetActive(false);
        driver->Settle();
    }
};

TEST_F(ServicesViewsWindowTest, TheMenusPanels) {
    auto* menu = core::MainCtrl::instance.get();
    menu->OpenRenamePanel();
    Shot("write_name", *menu->writeName);
    // A character the type face cannot draw is named under the field, in the room kept for it.
    menu->OpenRenamePanel();
    ASSERT_TRUE(driver->Type(menu->writeName->inF, "沈😀拙"));
    EXPECT_TRUE(menu->writeName->txNameHint.IsShown());
    Shot("write_name_undrawable", *menu->writeName);

    auto& boost = *services::HookADSpeed::instance;
    boost.Show(nullptr);
    Shot("hook_speed", boost);
    auto& wheel = *services::Hook30ADAsk::instance;
    wheel.Init();
    Shot("hook_wheel", wheel);
    auto& income = *services::HookGetADIncome::instance;
    income.Init(1234567, 60);
    Shot("hook_income", income);
    auto& offline = *services::HookOfflineForAD::instance;
    offline.Init(99999);
    Shot("hook_offline", offline);
    // Closing it sends its coins to the port's door.
    offline.Init(99999);
    driver->Settle();
    ASSERT_TRUE(driver->Tap(offline.btnClose));
    auto* coins = dynamic_cast<engine::Animator*>(runtime->Scenes().Current()->Find("hookCoins"));
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Current(), "HookCoins");
    driver->Picture("services_hook_coins");

    // The second diamond offer, by taps on the store's diamond page.
    ASSERT_TRUE(driver->Tap(*runtime->Scenes().Current()->Find("btnStore")));
    auto& store = *menu->storeCtrl;
    ASSERT_TRUE(driver->Tap(store.tabDiamond));
    ASSERT_TRUE(menu->watchADGetDiamond2->IsShown());
    Shot("store_diamond_video", store);

    auto& manager = services::Vantrel::VantrelManager::Instance();
    manager.ShowXieyi(services::Vantrel::XieyiType::YSZC);
    Shot("privacy_policy", manager.xieyiPanel);
    manager.ShowMinorMsg();
    Shot("minor_notice", manager.minorMsgPanel);

    auto& share = dynamic_cast<standins::StandInShare&>(*services::Platform().share);
    share.ShareFile("/home/player/.local/share/lifeledger/cache/shared img.png");
    Shot("share_note", *share.Note());

    auto& ads = *services::ADManager::Get();
    ASSERT_TRUE(test::WaitUntil(
        *driver, [&] { return ads.m_Manager.rewardVideoAdLoadSuccess; }, 5));
    ads.ADGetDiamond();
    auto& video = dynamic_cast<standins::StandInVideo&>(*services::Platform().video);
    ASSERT_TRUE(test::WaitUntil(
        *driver, [&] { return video.Screen() && video.Screen()->IsShown(); }, 2));
    driver->Picture("services_stand_in_video");
    ASSERT_TRUE(driver->Tap(video.Screen()->btnSkip));
}

TEST_F(ServicesViewsWindowTest, TheLifesOffers) {
    test::StartLife(*driver);
    ASSERT_FALSE(HasFatalFailure());
    auto* opener = test::LifeScene().Find("btnAddMoney");
    ASSERT_NE(opener, nullptr);
    ASSERT_TRUE(driver->Tap(*opener));
    Shot("add_money", *services::WatchADAddMoney::instance);

    // The gift is looked for once a year: the first year's look is cleared, as a new year clears it.
    core::GameDataController::Instance().year = 20;
    auto& gift = *services::WatchADAddMoneyNew::instance;
    gift.tag_hasTrig = false;
    ASSERT_TRUE(gift.CheckAppear());
    Shot("milestone_gift", gift);

    auto& industry = *services::IndustryADAsk::instance;
    industry.Show();
    Shot("industry_doubling", industry);
    auto& shop = *services::GoodRefeshADAsk::instance;
    shop.UpdateUI();
    shop.SetActive(true);
    Shot("refresh_shop", shop);
    auto* hints = core::GameHintCtrl::instance.get();
    hints->m_ModADResultTip->Show("听完一段说书，心里敞亮了，这事就这么过去了。");
    Shot("mood_result", *hints->m_ModADResultTip);
}

TEST_F(ServicesViewsWindowTest, AShareWritesAPictureOfTheWholeWindow) {
    test::StartLife(*driver);
    ASSERT_FALSE(HasFatalFailure());
    auto& over = test::LifeScene().gameOver;
    over.SetActive(true);
    over.Button_Obj.SetActive(true);
    over.objBtns_NoACM.SetActive(true);
    driver->Settle();
    ASSERT_TRUE(driver->Tap(over.Share_Button));
    EXPECT_FALSE(over.Share_Button.IsActiveSelf());
    auto& share = dynamic_cast<standins::StandInShare&>(*services::Platform().share);
    ASSERT_TRUE(test::WaitUntil(
        *driver, [&] { return share.Note() && share.Note()->IsShown(); }, 3));
    const QImage picture(QString::fromStdString(services::AndroidNativeShare::SharedFile().string()), "PNG");
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), window->View().size() * window->View().devicePixelRatio());
    ASSERT_TRUE(test::WaitUntil(
        *driver, [&] { return over.Share_Button.IsActiveSelf(); }, 2));
    EXPECT_TRUE(over.Ok_Button.IsActiveSelf());
    driver->Picture("services_share_end_screen");
    ASSERT_TRUE(driver->Tap(share.Note()->btnClose));
    over.SetActive(false);

    // A ranked result shows its share content while it is captured.
    auto& settlement = *core::GameCtrl::instance->qualifyingSettlement;
    settlement.SetActive(true);
    settlement.screen.SetActive(true);
    driver->Settle();
    // The closed note no longer covers the screen.
    ASSERT_TRUE(driver->Tap(settlement.objBtnNormalShare)) << test::ShownModals();
    EXPECT_TRUE(settlement.objShareContent.IsShown());
    ASSERT_TRUE(test::WaitUntil(
        *driver, [&] { return share.Note()->IsShown(); }, 3));
    // The shared picture itself is the one to look at: the result with its share content, without buttons.
    std::filesystem::copy_file(services::AndroidNativeShare::SharedFile(),
                               test::ScreensDir() / "services_share_ranked_result.png",
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(test::WaitUntil(
        *driver, [&] { return settlement.objBtnNormalShare.IsActiveSelf(); }, 2));
    EXPECT_FALSE(settlement.objShareContent.IsActiveSelf());
}

}  // namespace
