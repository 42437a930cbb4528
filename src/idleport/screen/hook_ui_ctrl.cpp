/*
 * Shows the port's state and turns clicks into purchases. Init hands over the HookCtrl through
 * which the state is read, so it has to run before the buttons are of use. RefeshUI carries level,
 * money and progress into the widgets and ends in RefeshButton, which fills the three upgrade
 * rows. A click on a row goes through OnClickUp to a HookCtrl method that buys, saves and asks for
 * a refresh. The boost bar has its own refresh path, RefeshAdTime, fed by the remaining time and
 * not by HookData.
 */
#include "idleport/screen/hook_ui_ctrl.h"

#include "foundation/format/money_format.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"
#include "idleport/hook_ctrl.h"
#include "idleport/hubs.h"
#include "idleport/links/links.h"
#include "idleport/rewards/hook_reward_ctrl.h"
#include "idleport/screen/guid_hook.h"
#include "idleport/screen/hook_screen.h"
#include "idleport/screen/hook_special_up_ctrl.h"
#include "idleport/tables/level_tables.h"

namespace idleport {
namespace {

/// The level slider runs over at most this many steps, so that a huge cost still moves it.
constexpr double kSliderSteps = 10000;
/// Lives to finish before the wheel's button comes out.
constexpr double kWheelAfterLives = 1;

constexpr const char* kSpeedInviteClip = "HookSpeedInvite";
constexpr const char* kRewardGlowClip = "HookRewardGlow";

// The tables hold one row per level from 1 up, so the row count is also the highest level.
template <class Model>
std::int32_t Rows() {
    return static_cast<std::int32_t>(Model::Instance().GetList().size());
}

// May be called again and again with the same state: a clip that already plays is left to run on
// instead of starting over, and a hidden animator is not started.
void Loop(engine::Animator& animator, const char* clip, bool play) {
    if (!play) {
        animator.Stop();
    } else if (!animator.IsPlaying(clip) && animator.IsShown()) {
        animator.Play(clip);
    }
}

}  // namespace

HookUpgradeRow::HookUpgradeRow(engine::Node* parent, std::string name) : engine::Panel(parent, std::move(name)) {}

void HookUpgradeRow::Show(std::int32_t level, std::int32_t maxLevel, double price, double money) {
    lv_text.SetText(std::to_string(level));
    if (level < maxLevel) {
        upT_text.SetText(Util::ToLanguageText("tx_ui_up_hook"));
        cost_text.SetText(MoneyFormat::Default(price));
        btn.SetInteractable(money >= price);
    } else {
        cost_text.SetText("");
        upT_text.SetText(Util::ToLanguageText("tx_ui_upMax_hook"));
        btn.SetInteractable(false);
    }
    // These properties repeat what the row shows. They are read back from the widgets, so they
    // must be set after both branches above.
    btn.Set("affordable", btn.IsInteractable());
    btn.Set("price", cost_text.GetText());
    btn.Set("text", upT_text.GetText());
}

HookUICtrl::HookUICtrl(engine::Node* parent) : engine::Panel(parent, "ui") {
    countLv_btn.onClick.Add([this] { OnClickUpCount(); });
    loadLv_btn.onClick.Add([this] { OnClickUpLoad(); });
    speedLv_btn.onClick.Add([this] { OnClickUpSpeed(); });
    btnSpecialUp.onClick.Add([this] { OnClickSpecialUP(); });
    btnReward.onClick.Add([this] { OnClickReward(); });
    adTime_btn.onClick.Add([this] { OnClickAdSpeed(); });
    // Both bars only display progress; the player cannot drag them.
    lv_slider.SetInteractable(false);
    adTime_slider.SetInteractable(false);
    lv_text.Set("caption", Util::ToLanguageText("hook_ui_level"));
    money_text.Set("caption", Util::ToLanguageText("hook_ui_money"));
    countRow.Set("caption", Util::ToLanguageText("hook_ui_count"));
    loadRow.Set("caption", Util::ToLanguageText("hook_ui_load"));
    speedRow.Set("caption", Util::ToLanguageText("hook_ui_speed"));
    adTime_btn.Set("caption", Util::ToLanguageText("hook_ui_boost"));
    btnSpecialUp.Set("text", Util::ToLanguageText("hook_ui_harbour"));
    btnReward.Set("text", Util::ToLanguageText("hook_ui_reward"));
    // The coins of the offers fly to the money, which stands in the header's middle.
    NodeGeometry::SetPosition(money_text, {270, 62, 0});
}

// Needs Init to have run, since it follows m_ctrl without a test. RefeshUI tests the pointer
// itself; RefeshButton and the upgrade clicks do not.
HookData& HookUICtrl::Data() { return m_ctrl->m_data; }

void HookUICtrl::Init(HookCtrl& ctrl) {
    m_ctrl = &ctrl;
    // The row counts come before RefeshUI, which passes them to the rows: with the default of 1, a
    // level 1 upgrade would show as finished.
    maxCountLv = Rows<HookCountLevelDBModel>();
    maxLoadLv = Rows<HookLoadLevelDBModel>();
    maxSpeedLv = Rows<HookSpeedLevelDBModel>();
    RefeshUI();
    RefeshAdTime();
    adTime_slider.SetRange(0, links::BoostMaxTime());
    adSpeedBg_Obj.SetActive(false);
    UpdateSpeedAd();
}

void HookUICtrl::RefeshUI() {
    if (!m_ctrl) return;
    const HookData& data = Data();
    lv_text.SetText(std::to_string(data.hook_Lv));
    money_text.SetText(MoneyFormat::Default(data.hook_money));
    const double cost = data.GetUpLvCost();
    if (cost <= 0) {
        // Past the last level there is no cost to measure against: the bar stands full.
        lv_slider.SetRange(0, 1);
        lv_slider.SetValueWithoutNotify(1);
    } else if (cost > kSliderSteps) {
        lv_slider.SetRange(0, static_cast<float>(kSliderSteps));
        // The income is scaled to whole steps. With a cost of 2,000,000 one step is worth 200, so
        // 500,000 gathered stands at 2,500 of 10,000.
        lv_slider.SetValueWithoutNotify(static_cast<float>(std::trunc(data.hook_totalMoney / (cost / kSliderSteps))));
    } else {
        lv_slider.SetRange(0, static_cast<float>(std::trunc(cost)));
        lv_slider.SetValueWithoutNotify(static_cast<float>(std::trunc(data.hook_totalMoney)));
    }
    RefeshButton();
}

void HookUICtrl::RefeshButton() {
    const HookData& data = Data();
    countRow.Show(data.ship_countLv, maxCountLv, data.GetUpCountCost(), data.hook_money);
    loadRow.Show(data.ship_loadLv, maxLoadLv, data.GetUpLoadCost(), data.hook_money);
    speedRow.Show(data.ship_speedLv, maxSpeedLv, data.GetUpSpeedCost(), data.hook_money);
}

void HookUICtrl::RefeshAdTime() {
    links::UpdateBoostOffer();
    UpdateADTimeUI();
    if (HookCtrl::adTime_remain() > 0) {
        adSpeedBg_Obj.SetActive(true);
    } else {
        RefeshAdBtnSpeed();
        adSpeedBg_Obj.SetActive(false);
        SoundCtrl::instance().PlayHookSpeedBg(false);
    }
}

void HookUICtrl::UpdateADTimeUI() {
    adTime_slider.SetValueWithoutNotify(HookCtrl::adTime_remain());
    adTime_Text.SetText(links::BoostTimeText(HookCtrl::adTime_remain()));
}

// Below 0 the invitation plays and the bar is hidden. At exactly 0 the invitation stops and the
// bar stays, although RefeshAdTime already treats 0 as no boost running.
void HookUICtrl::RefeshAdBtnSpeed() {
    const float left = HookCtrl::adTime_remain();
    Loop(speed_Ani, kSpeedInviteClip, left < 0);
    adTime_slider.SetActive(left >= 0);
}

void HookUICtrl::UpdateSpeedAd() { RefeshAdTimeIncomeBtn(); }

void HookUICtrl::RefeshAdTimeIncomeBtn() {
    // The comparison is strict: with the limit at 1, a count of exactly 1 is not enough.
    const bool out = PlayerPrfsTools::PlayData().tag_onHookGuid && hubs::FinishedLives() > kWheelAfterLives;
    links::ShowWheelButton(out);
}

void HookUICtrl::ShowCanRewardAni(bool ifPlay) {
    Loop(reward_Ani, kRewardGlowClip, ifPlay);
    // Assigns through the returned reference, so that the stored flag, the glow and the hub's red
    // mark change together.
    HookCtrl::ifNeedRedTip() = ifPlay;
    hubs::CtrlHookRed(ifPlay);
}

void HookUICtrl::OnClickUp(HookUpgradeRow&, std::int32_t level, std::int32_t maxLevel, double price,
                           void (HookCtrl::*up)()) {
    // The upgrade sound plays on a refusal too.
    SoundCtrl::instance().Play(SoundType::ShipLvUp);
    // At the top level the price is -1, which any money from 0 up covers. The click then ends at
    // the level test below, without a purchase and without the hint about missing money.
    if (Data().hook_money >= price) {
        // The HookData purchase behind this call tests the price again before it takes money.
        if (level < maxLevel) (m_ctrl->*up)();
    } else {
        hubs::ShowMenuHintNow(Util::ToLanguageText("tx_code_HookNotEnough"), SoundType::ClickFail);
    }
    Guid_Hook::CheckContinueIfAny();
}

void HookUICtrl::OnClickUpCount() {
    OnClickUp(countRow, Data().ship_countLv, maxCountLv, Data().GetUpCountCost(), &HookCtrl::UpShipCount);
}

void HookUICtrl::OnClickUpLoad() {
    OnClickUp(loadRow, Data().ship_loadLv, maxLoadLv, Data().GetUpLoadCost(), &HookCtrl::UpShipLoad);
}

void HookUICtrl::OnClickUpSpeed() {
    OnClickUp(speedRow, Data().ship_speedLv, maxSpeedLv, Data().GetUpSpeedCost(), &HookCtrl::UpShipSpeed);
}

void HookUICtrl::OnClickSpecialUP() {
    SoundCtrl::instance().Play(SoundType::Click);
    // Without a controller the click still sounds and still lets the guide go on.
    if (auto* special = m_ctrl->m_specialCtrl.get()) special->InitShow();
    Guid_Hook::CheckContinueIfAny();
}

void HookUICtrl::OnClickReward() {
    SoundCtrl::instance().Play(SoundType::Click);
    if (auto* rewards = m_ctrl->m_rewardCtrl.get()) rewards->ShowInit();
    Guid_Hook::CheckContinueIfAny();
}

void HookUICtrl::OnClickAdSpeed() {
    SoundCtrl::instance().Play(SoundType::Click);
    links::ShowBoostOffer(*this);
}

}  // namespace idleport
