/*
 * Runs the panel that gives extra money for a video or for diamonds. A click on the opener goes to
 * ShowMsg, which tests the uses left and has UpdateData work out the terms; these stay in the
 * panel's fields until the player chooses. The diamond path pays from those fields, takes one use
 * and saves, while the video path hides the panel and hands over to the ad manager.
 */
#include "services/offers/watch_ad_add_money.h"

#include <algorithm>

#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "engine/numbers.h"
#include "foundation/save/local_self_json_data.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/third_plugins_init.h"
#include "services/common/context.h"

namespace services {

namespace {

// The three tables are read with one index, the turn from MoneyVideoTurn, so they must keep the
// same length and order.
constexpr float kRates[] = {0.1f, 0.08f, 0.06f, 0.04f, 0.02f};
constexpr double kBases[] = {100000, 80000, 60000, 40000, 20000};
constexpr int kDiamondPrices[] = {30, 20, 10, 8, 5};
constexpr int kUsesPerLife = 5;

}  // namespace

AddMoneyButton::AddMoneyButton(engine::Node* parent) : engine::Button(parent, "btnAddMoney") {
    SetCaption(*this, "tx_ui_addMoneyBtn");
}

WatchADAddMoney::WatchADAddMoney(engine::Node* parent, AddMoneyButton& opener)
    : engine::Panel(parent, "WatchADAddMoney", false), m_opener(opener) {
    instance = this;
    SetModal(true);
    Set("title", Tx("tx_ui_addMoneyTitle"));
    SetCaption(btnWatch, "tx_ui_watchVideo");
    SetCaption(btnDiamond, "tx_ui_payDiamond");
    btnWatch.onClick.Add([this] { WatchAdAddMoney(); });
    btnDiamond.onClick.Add([this] { CostDiamondAddMoney(); });
    btnClose.onClick.Add([this] { OnClickClose(); });
    opener.onClick.Add([this] { ShowMsg(); });
    UpdateUI_Count();
}

WatchADAddMoney::~WatchADAddMoney() = default;

void WatchADAddMoney::ShowMsg() {
    if (core::GameDataController::Instance().surplusAddMoney <= 0) {
        LifeMessage(Tx("tx_code_watchcinamaOverTip"), SoundType::ClickFail);
        return;
    }
    Play(SoundType::Click);
    UpdateData();
    SetActive(true);
}

// Works out the terms of the coming turn. With 4 uses left the turn is 1: a hero with assets of
// 1,000,000 gets 80,000 + 1,000,000 * 0.08, about 160,000, for 20 diamonds. Negative assets count
// as zero, so they do not eat into the fixed sum.
void WatchADAddMoney::UpdateData() {
    const int i = MoneyVideoTurn(core::GameDataController::Instance().surplusAddMoney);
    // Outside the tables the fields keep their former values, and the lines below still use them.
    if (i >= 0 && i <= 4) {
        rate = kRates[i];
        showMoney = kBases[i];
        costDiamond = kDiamondPrices[i];
    }
    // The exact product, not a whole number: this is also what the diamond price pays.
    addAllMoney = showMoney + std::max(core::Player::Instance().GetTotalMoney(), 0.0) * rate;
    txAddMoney.SetText(TxF("tx_code_addMoney", {TenThousands(addAllMoney), Digits(engine::RoundToLong(showMoney)),
                                                engine::FormatFloat(rate * 100)}));
    txAddMoneyCostDia.SetText(Digits(costDiamond));
}

void WatchADAddMoney::WatchAdAddMoney() {
    Play(SoundType::Click);
    auto* ads = ADManager::Get();
    if (ads) ads->objCache = this;
    SetActive(false);
    if (ads) ads->WatchAdAddMoney_Game();
}

void WatchADAddMoney::NotMoneyWatchADAddMoney() {
    if (auto* ads = ADManager::Get()) ads->WatchAdAddMoney_Game();
}

void WatchADAddMoney::CostDiamondAddMoney() {
    auto& save = Save();
    // Tested before anything changes, so a refusal leaves the use, the money and the diamonds as
    // they were and the panel open.
    if (save.diamond < costDiamond) {
        LifeMessage(Tx("tx_code_heirloomNotEnoughDiamond"), SoundType::ClickFail);
        return;
    }
    --core::GameDataController::Instance().surplusAddMoney;
    core::Player::Instance().money += addAllMoney;
    save.diamond -= costDiamond;
    TDAnalytics::SendPurchase(Tx("costDiamondAddMoney"), 1, costDiamond);
    UpdateUI_Count();
    // Comes after the use, the money and the diamonds have changed, so that no half-done exchange
    // is recorded.
    SaveRecord();
    SetActive(false);
    LifeMessage(TxF("tx_code_addMoneyResult", {TenThousands(addAllMoney), Digits(engine::RoundToLong(showMoney)),
                                               engine::FormatFloat(rate * 100)}),
                SoundType::PopTab);
}

void WatchADAddMoney::UpdateUI_Count() {
    const int left = core::GameDataController::Instance().surplusAddMoney;
    m_opener.txContent_Count.SetText("(" + Digits(left) + "/" + Digits(kUsesPerLife) + ")");
}

void WatchADAddMoney::OnClickClose() {
    Play(SoundType::Close);
    SetActive(false);
}

}  // namespace services
