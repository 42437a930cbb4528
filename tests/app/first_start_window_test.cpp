// A first start with real clicks in the window, as a new player meets it with only a mouse: the consent,
// the real-name check with the stand-in's made-up adult, the menu, a rolled name, the partners' sex and
// the first life.
#include "core/boot.h"
#include "engine/ports/machine.h"
#include "family/dating/fere_choose_sex.h"
#include "foundation/save/player_prfs_tools.h"
#include "services/compliance/anti_manager.h"
#include "services/compliance/vantrel_manager.h"
#include "services/naming/write_name.h"
#include "standins/platform_stand_ins.h"
#include "support/life_script.h"
#include "support/window_fixture.h"

namespace {

using services::Vantrel::VantrelManager;

class FirstStartWindowTest : public test::WindowTest {
protected:
    /// Boots the game for a new player, with the stand-ins on real sockets, and opens the window.
    void BootNewPlayer() {
        runtime->GetPorts().http = engine::MakeCurlHttp();
        standins::InstallPlatformStandIns(*runtime, {});
        BootAndOpen();
    }
};

TEST_F(FirstStartWindowTest, ConsentRealNameMenuARolledNameAndALifeByClicks) {
    BootNewPlayer();
    const double start = runtime->Time();

    auto& manager = VantrelManager::Instance();
    ASSERT_TRUE(test::WaitUntil(
        *driver, [&] { return manager.privacyPanel.IsShown(); }, 10));
    driver->Picture("start_consent");
    ASSERT_TRUE(driver->Tap(manager.privacyPanel.agree_Btn));

    auto& panel = manager.antiPanel;
    ASSERT_TRUE(test::WaitUntil(
        *driver, [&] { return panel.IsShown() && services::Vantrel::AntiManager::Instance().hasGetPubkey; }, 10));
    ASSERT_TRUE(driver->Tap(panel.standInLine));
    ASSERT_TRUE(driver->Tap(panel.agreeToggle));
    driver->Picture("start_real_name");
    ASSERT_TRUE(driver->Tap(panel.ok_Button));

    ASSERT_TRUE(test::WaitForMenu(*driver)) << test::ShownModals();
    ASSERT_TRUE(driver->Tap(core::MainCtrl::instance->btnStart));
    auto& naming = *core::MainCtrl::instance->writeName;
    ASSERT_TRUE(test::WaitUntil(
        *driver, [&] { return naming.IsShown(); }, 2));
    const std::string rolled = naming.inF.Text();
    ASSERT_FALSE(rolled.empty());
    driver->Picture("start_naming");
    ASSERT_TRUE(driver->Tap(naming.btnOk));
    EXPECT_EQ(PlayerPrfsTools::PlayData().name, rolled);
    EXPECT_FALSE(naming.IsShown());
    EXPECT_LT(runtime->Time() - start, 60.0);

    // The name is followed by the choice of the partners' sex: a tap on one, then the confirmation, which
    // starts the first life at once.
    auto* sexChoice = static_cast<family::FereChooseSex*>(runtime->Scenes().Current()->Find("FereChooseSex"));
    ASSERT_NE(sexChoice, nullptr);
    ASSERT_TRUE(test::WaitUntil(
        *driver, [&] { return sexChoice->IsShown(); }, 2));
    ASSERT_TRUE(driver->Tap(sexChoice->btn1));
    driver->Picture("start_partner_sex");
    ASSERT_TRUE(driver->Tap(sexChoice->btnOk));
    ASSERT_TRUE(test::WaitForLife(*driver)) << test::ShownModals();
    driver->Picture("start_first_life");
    EXPECT_EQ(core::GameDataController::Instance().sceneType, core::SceneType::Game);
    EXPECT_EQ(PlayerPrfsTools::PlayData().name, rolled);
}

TEST_F(FirstStartWindowTest, ASecondRefusalClosesTheWindow) {
    BootNewPlayer();
    auto& consent = VantrelManager::Instance().privacyPanel;
    ASSERT_TRUE(test::WaitUntil(
        *driver, [&] { return consent.IsShown(); }, 10));
    ASSERT_TRUE(driver->Tap(consent.reject_Btn));
    EXPECT_FALSE(window->IsQuitting());
    ASSERT_TRUE(driver->Tap(consent.reject_Btn));
    EXPECT_TRUE(window->IsQuitting());
}

}  // namespace
