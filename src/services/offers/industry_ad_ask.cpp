/*
 * Offers a video that pays the year's industry income once more. Show opens the panel while a view
 * is left, WatchAD hands the panel to the ad service and hides it, and RewardAD pays the money and
 * takes the board's button away. The view is counted in RewardAD alone, so a video that brings no
 * reward uses none up.
 */
#include "services/offers/industry_ad_ask.h"

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/shared_enums.h"
#include "core/summary/msg_summary_ctrl.h"
#include "foundation/save/local_self_json_data.h"
#include "services/ads/ad_manager.h"
#include "services/common/context.h"

namespace services {

// The money rain hangs under the parent, not under this panel, so it can still play once RewardAD
// has hidden the panel.
IndustryADAsk::IndustryADAsk(engine::Node* parent)
    : engine::Panel(parent, "IndustryADAsk", false), psMoneyRain6(parent, "psMoneyRain6_industry", false) {
    instance = this;
    SetModal(true);
    Set("title", Tx("tx_ui_industryVideoTitle"));
    SetCaption(btnWatch, "tx_ui_watchVideo");
    btnWatch.onClick.Add([this] { WatchAD(); });
    btnClose.onClick.Add([this] { OnClickClose(); });
    psMoneyRain6.onFinished.Add([this](const std::string&) { psMoneyRain6.SetActive(false); });
}

// Only ever hides the button. The reference is empty until the board sets it, so a call before
// that has no effect.
void IndustryADAsk::HideADBtn() {
    if (Save().tag_FirstTimeIn) {
        if (auto* button = objBtn.get()) button->SetActive(false);
    }
}

// Zero when there is no life, no summary or no industry box in it.
double IndustryADAsk::YearIncome() const {
    auto* life = Life();
    if (!life || !life->msgSummaryCtrl) return 0;
    const auto& boxes = life->msgSummaryCtrl->dicBox;
    const auto found = boxes.find(core::SummaryBoxType::Industry);
    return found == boxes.end() || !found->second ? 0 : found->second->allIncome;
}

void IndustryADAsk::Show() {
    if (IsShowAD()) {
        Play(SoundType::Click);
        UpdateUI();
        SetActive(true);
        return;
    }
    LifeMessage(Tx("tx_code_adIndustryLimit"), SoundType::ClickFail);
    SetActive(false);
}

void IndustryADAsk::UpdateUI() {
    txTitle.SetText(TxF("tx_code_adIndustryTitle", {Money(YearIncome())}));
    UpdateUI_ADsurplus();
}

// With one view allowed this reads "(1/1)" before the video and "(0/1)" after its reward.
void IndustryADAsk::UpdateUI_ADsurplus() {
    txSurplusAD.SetText("(" + Digits(adAllowTime - hasWatchAD) + "/" + Digits(adAllowTime) + ")");
}

void IndustryADAsk::WatchAD() {
    // Two clicks, as the button and the panel each sound one.
    Play(SoundType::Click);
    Play(SoundType::Click);
    auto* ads = ADManager::Get();
    // Set before the video is asked for, so that the service already holds this panel when the
    // request starts.
    if (ads) ads->objCache = this;
    if (ads) ads->WatchAdIndustry();
    // Hidden also when no video was ready: the service showed it again just before.
    SetActive(false);
}

void IndustryADAsk::RewardAD() {
    Play(SoundType::MoneyRain3);
    ++hasWatchAD;
    // Read once, at the reward and not at the opening, so the sum added and the sum in the message
    // are the same.
    const double income = YearIncome();
    core::Player::Instance().money += income;
    LifeMessage(TxF("tx_code_adIndustryGet", {Money(income)}), SoundType::PopTab);
    UpdateUI_ADsurplus();
    SetActive(false);
    if (auto* button = objBtn.get()) button->SetActive(false);
    psMoneyRain6.SetActive(true);
    psMoneyRain6.Play("MoneyRain6");
}

void IndustryADAsk::OnClickClose() {
    Play(SoundType::Close);
    SetActive(false);
}

}  // namespace services
