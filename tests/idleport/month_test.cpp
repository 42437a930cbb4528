// A month of two short visits a day, on the stepped clock: every visit has something to buy, the port
// grows at the pace the tables were drawn for, and no sum overflows.
#include <chrono>
#include <cmath>

#include "core/messages/main_hint_ctrl.h"
#include "idleport/screen/hook_offline_tip.h"
#include "idleport/screen/hook_ui_ctrl.h"
#include "port_fixture.h"

namespace test {
namespace {

/// Taps the cheapest usable upgrade until none is usable; gives how many were bought.
int BuyWhatCanBeBought(GameFixture& game) {
    auto& ui = Screen().ui;
    int bought = 0;
    while (true) {
        auto& data = Port().m_data;
        struct Offer {
            engine::Button* button;
            double price;
        } offers[] = {{&ui.countLv_btn, data.GetUpCountCost()},
                      {&ui.loadLv_btn, data.GetUpLoadCost()},
                      {&ui.speedLv_btn, data.GetUpSpeedCost()}};
        Offer* best = nullptr;
        for (auto& offer : offers)
            if (offer.button->IsInteractable() && (!best || offer.price < best->price)) best = &offer;
        if (!best) return bought;
        if (!game.Tap(*best->button)) return bought;
        ++bought;
    }
}

TEST(PortMonth, TwoVisitsADayKeepGivingSomethingToBuy) {
    GameFixture game(PortOptions(PortPlayer(true)));
    OpenPort(game);
    constexpr int kDays = 30;
    constexpr double kVisitSeconds = 90;
    int visitsWithAPurchase = 0;
    for (int visit = 0; visit < 2 * kDays; ++visit) {
        game.Wait(kVisitSeconds);
        if (BuyWhatCanBeBought(game) > 0) ++visitsWithAPurchase;
        const auto& data = Port().m_data;
        ASSERT_TRUE(std::isfinite(data.hook_money) && data.hook_money >= 0) << "visit " << visit;
        ASSERT_LT(data.hook_LvMoney, 9.2e18) << "visit " << visit;
        // Half a day away: the port pays eight hours of it.
        game.Runtime().Pause();
        game.Clock().SetNow(game.Clock().Now() + std::chrono::hours{12} - std::chrono::seconds{90});
        game.Runtime().Resume();
        game.Wait(GameFixture::kFrame);
        // The popup of the time away is closed, as a player would.
        if (auto* tip = core::MainHintCtrl::instance->m_HookOfflineTip; tip && tip->IsShown()) {
            ASSERT_TRUE(game.Tap(tip->btnClose));
        }
    }
    EXPECT_EQ(visitsWithAPurchase, 2 * kDays);
    const auto& data = Port().m_data;
    EXPECT_GT(data.hook_Lv, 60);
    EXPECT_LT(data.hook_Lv, 160);
    EXPECT_LT(data.ship_countLv, 200) << "a month leaves the ships room to grow";
    ExpectNoFailures(game);
}

}  // namespace
}  // namespace test
