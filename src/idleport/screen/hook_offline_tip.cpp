/*
 * Shows the income earned while away and handles the two ways out of the popup. Init fills in the
 * texts and the next reward; closing only sends coins flying, while the video path adds income
 * through DoubleOffIncome. The caller sets times before Init, which formats it at once.
 */
#include "idleport/screen/hook_offline_tip.h"

#include "engine/numbers.h"
#include "engine/text.h"
#include "foundation/format/money_format.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"
#include "foundation/stream/time_tool.h"
#include "idleport/hook_ctrl.h"
#include "idleport/hubs.h"
#include "idleport/links/links.h"
#include "idleport/rewards/hook_reward.h"

namespace idleport {

HookOfflineTip::HookOfflineTip(engine::Node* parent)
    : engine::Panel(parent, "hookOfflineTip", false), ani(parent, "hookOfflineCoins") {
    Set("view", std::string("HookOfflineTip"));
    Set("title", Util::ToLanguageText("hook_offline_title"));
    SetModal(true);
    SetLayer(engine::layer::kPopup);
    btnAD.Set("text", Util::ToLanguageText("hook_offline_triple"));
    btnClose.Set("text", Util::ToLanguageText("hook_offline_take"));
    award.Set("caption", Util::ToLanguageText("hook_offline_next"));
    btnAD.onClick.Add([this] { OnClickAD(); });
    btnClose.onClick.Add([this] { OnClickClose(); });
    ani.p1 = &income_text;
    ani.p2 = &coinTarget;
    ani.PreCoin = [](PointToPointAni& coin) { coin.SetSprite("ui/coin"); };
}

// The limits are exclusive, so 999,999 gives 10 coins and exactly 1,000,000 gives 12. From 1e12 up
// the count stays at 22, however large the sum.
int HookOfflineTip::CoinCount(double amount) {
    if (amount < 1e6) return 10;
    if (amount < 1e8) return 12;
    if (amount < 1e10) return 16;
    if (amount < 1e12) return 20;
    return 22;
}

void HookOfflineTip::Init(double t_income) {
    income = t_income;
    income_text.SetText(MoneyFormat::Default(income));
    time_text.SetText(
        engine::Format(Util::ToLanguageText("tx_code_OnHookOfflineTime"), {TimeTool::TranslateTimeFormat(times)}));
    SetActive(true);
    ShowNextLevelAward();
}

void HookOfflineTip::ShowNextLevelAward() {
    const std::int32_t level = PlayerPrfsTools::PlayData().hookSave.hook_Lv;
    const HookReward* next = nullptr;
    for (const auto& reward : HookRewardDBModel::Instance().GetList()) {
        // The first row above the level is taken, so the table must be in rising order of
        // needLevel: with rows for 5, 10 and 15, a player at level 10 sees the one for 15.
        if (reward.needLevel > level) {
            next = &reward;
            break;
        }
    }
    // Past the last reward there is nothing to announce, so the whole award box is hidden.
    award.SetActive(next != nullptr);
    if (!next) return;
    if (next->rewardType == "fere") {
        const Sex sex = PlayerPrfsTools::PlayData().fereSex;
        img_Award.SetSprite(links::FereHeadIcon(next->fereId, sex));
        text_Award_Name.SetText(links::FereName(next->fereId, sex));
    } else {
        img_Award.SetSprite(next->iconPath.empty() ? std::string() : Util::ToLanguageImg(next->iconPath));
        text_Award_Name.SetText(Util::ToLanguageText(next->desc));
    }
}

void HookOfflineTip::OnClickAD() {
    SoundCtrl::instance().Play(SoundType::Click);
    // The amount is fixed at the tap, so a later Init with another income does not change what
    // this video pays.
    adIncome = income;
    links::AskDoubleOfflineVideo();
}

void HookOfflineTip::DoubleOffIncome() {
    if (auto* port = HookCtrl::_instance()) {
        // Only the extra two shares are added here, while the message below names the whole sum:
        // for 500, 1000 is added and 1500 is shown.
        port->m_data.AddIncome(2 * adIncome);
        port->RefeshUI();
    }
    if (hubs::MenuExists()) {
        hubs::QueueTripledIncome(std::to_string(engine::RoundToLong(3 * adIncome)));
        hubs::ShowNextMenuHint();
    }
    SetActive(false);
}

void HookOfflineTip::OnClickClose() {
    SoundCtrl::instance().Play(SoundType::Close);
    SetActive(false);
    hubs::ShowNextMenuHint();
    // The coins are decoration: no income is added on this path. Their number follows the amount
    // shown, and without a port they have no target and do not fly.
    if (auto* port = HookCtrl::_instance()) ani.Move(port->GetAniTargetP(), CoinCount(income));
}

}  // namespace idleport
