// A new player's first start: the consent, the real-name check and its agreement, the menu's start step, the name and
// the partners' sex, the life's loading and the tutorial's first step.
#include "core/game/game_ctrl.h"
#include "core/menu/main_ctrl.h"
#include "family/dating/fere_choose_sex.h"
#include "foundation/guide/guid_ctrl.h"
#include "services/compliance/anti_manager.h"
#include "services/compliance/vantrel_config.h"
#include "services/compliance/vantrel_manager.h"
#include "services/naming/write_name.h"
#include "tour/tour.h"

namespace tour {
namespace {

using services::Vantrel::VantrelManager;

class StartTour : public TourTest {};

TEST_P(StartTour, FromTheConsentToTheTutorial) {
    LaunchNewPlayer();
    ASSERT_FALSE(HasFatalFailure());
    auto& manager = VantrelManager::Instance();
    ASSERT_TRUE(WaitFor([&] { return manager.privacyPanel.IsShown(); }, 10));
    Look("consent", manager.privacyPanel);
    // A first refusal asks again, with a line that says why.
    Tap(manager.privacyPanel.reject_Btn);
    Look("consent_again", manager.privacyPanel.antiMsg);
    Tap(manager.privacyPanel.agree_Btn);

    auto& check = manager.antiPanel;
    ASSERT_TRUE(
        WaitFor([&] { return check.IsShown() && services::Vantrel::AntiManager::Instance().hasGetPubkey; }, 10));
    Tap(check.standInLine);
    // Sent before the agreement is ticked: the panel says it is needed.
    Tap(check.ok_Button);
    Look("real_name", check.antiMsg);
    // The agreement's link in the line beside the tick.
    check.RegexClick(services::Vantrel::RegexNameConst::RZFUXY);
    Look("real_name_agreement", check.xieyi_Panel);
    Tap(check.btnAgreeXieyi);
    if (!check.agreeToggle.IsOn()) Tap(check.agreeToggle);
    Tap(check.ok_Button);

    ASSERT_TRUE(test::WaitForMenu(*driver)) << test::ShownModals();
    auto& start = *StartGuidCtrl::instance;
    Look("start_step", start.startStep);
    Tap(Menu().btnStart);
    ASSERT_NE(Menu().writeName, nullptr);
    auto& naming = *Menu().writeName;
    ASSERT_TRUE(WaitFor([&] { return naming.IsShown(); }, 2));
    Tap(naming.btnOk);
    auto* sex = static_cast<family::FereChooseSex*>(runtime->Scenes().Current()->Find("FereChooseSex"));
    ASSERT_NE(sex, nullptr);
    ASSERT_TRUE(WaitFor([&] { return sex->IsShown(); }, 2));
    Tap(sex->btn1);
    Tap(sex->btnOk);
    ASSERT_TRUE(test::WaitForLife(*driver)) << test::ShownModals();
    auto& guide = *Hub().m_GuidCtrl;
    ASSERT_TRUE(WaitFor([&] { return guide.CurrentStep() != nullptr; }, 10));
    Look("tutorial_first_step", *guide.CurrentStep());
}

INSTANTIATE_TEST_SUITE_P(Shapes, StartTour, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Landscape, StartTour, ::testing::Values(kLandscape),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tour
