/*
 * Decides whether a year brings the milestone gift, then shows it and pays it. CheckAppear picks
 * the milestone and the picture, ShowMsg has UpdateData compute the amount and the text, and the
 * player then takes the video, the free gift or the close button. The amount stays in addAllMoney
 * from the opening of the panel until RewardWithoutAD pays it.
 */
#include "services/offers/watch_ad_add_money_new.h"

#include <algorithm>

#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "services/ads/ad_manager.h"
#include "services/common/context.h"
#include "services/links/links.h"

namespace services {

namespace {

// Paired with kAges by position; the stored index is that position plus one.
constexpr const char* kTextKeys[] = {"tx_code_addMoneyNew50", "tx_code_addMoneyNew40", "tx_code_addMoneyNew30",
                                     "tx_code_addMoneyNew20"};
constexpr int kAges[] = {50, 40, 30, 20};

}  // namespace

WatchADAddMoneyNew::WatchADAddMoneyNew(engine::Node* parent)
    : engine::Panel(parent, "WatchADAddMoneyNew", false), psMoneyRain6(parent, "psMoneyRain6", false) {
    instance = this;
    SetModal(true);
    Set("title", Tx("tx_ui_addMoneyNewTitle"));
    SetCaption(btnWatch, "tx_ui_watchVideo");
    SetCaption(objBtnNoAD, "tx_ui_takeFree");
    btnWatch.onClick.Add([this] { WatchAdAddMoney(); });
    objBtnNoAD.onClick.Add([this] { RewardWithoutAD(); });
    btnClose.onClick.Add([this] { OnClickClose(); });
    psMoneyRain6.onFinished.Add([this](const std::string&) { psMoneyRain6.SetActive(false); });
}

bool WatchADAddMoneyNew::CheckAppear() {
    const int age = core::GameDataController::Instance().year;
    if (tag_hasTrig) return false;
    if (links::ScenarioIgnoresAgeMoney()) return false;
    // Set before the age is looked up, so a year without a milestone also counts as tested; a
    // scenario that leaves the offer out returns earlier and does not set it.
    tag_hasTrig = true;
    spTarget = spAdult;
    const auto* found = std::find(std::begin(kAges), std::end(kAges), age);
    if (found == std::end(kAges)) return false;
    // Age 30 stands at position 2, which gives index 3; UpdateData takes the one off again.
    index = static_cast<int>(found - std::begin(kAges)) + 1;
    if (age == 20) spTarget = spGrowUp;
    if (!core::Global::Instance().isGameStart) return false;
    ShowMsg();
    return true;
}

void WatchADAddMoneyNew::ShowMsg() {
    Play(SoundType::PopTab);
    UpdateData();
    SetActive(true);
}

void WatchADAddMoneyNew::UpdateData() {
    // The clamp keeps the lookup inside the four entries whatever index holds: 0 reads the first,
    // 9 the last.
    const int i = std::clamp(index, 1, 4) - 1;
    showMoney = 100000;
    rate = 0.06f;
    addAllMoney = showMoney + std::max(core::Player::Instance().GetTotalMoney(), 0.0) * rate;
    txAddMoney.SetText(TxF(kTextKeys[i], {Digits(kAges[i]), Money(addAllMoney)}));
    icon.SetSprite(spTarget);
    objBtnNoAD.SetActive(core::Global::Instance().tag_firstRound);
}

void WatchADAddMoneyNew::WatchAdAddMoney() {
    Play(SoundType::Click);
    auto* ads = ADManager::Get();
    if (ads) ads->objCache = this;
    SetActive(false);
    if (ads) ads->WatchAdAddMoney_Game_New();
}

void WatchADAddMoneyNew::RewardWithoutAD() {
    Play(SoundType::MoneyRain3);
    core::Player::Instance().money += addAllMoney;
    LifeMessage(TxF("tx_code_getAddMoneyNew", {Money(addAllMoney)}), SoundType::PopTab);
    SetActive(false);
    // Made active before Play; the onFinished handler set in the constructor hides it again.
    psMoneyRain6.SetActive(true);
    psMoneyRain6.Play("MoneyRain6");
}

void WatchADAddMoneyNew::OnClickClose() {
    // The offer stopped the chain and has no close of its own: closing it lets the chain go on.
    Play(SoundType::Close);
    SetActive(false);
    NextLifeHint();
}

}  // namespace services
