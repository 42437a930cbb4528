/*
 * Runs the reward list: it builds an item for each table row, marks the next goal and handles
 * claims. Init builds once unless a clear is asked for, and building also applies the claimed
 * rewards, because an item's refresh does so. A click goes from the item to DoGetReward, which
 * records the claim, refreshes the item, queues the popup and then renews the highlights and the
 * claim hint. The port's level and the saved claim record decide how items look, so both must be
 * loaded before Init.
 */
#include "idleport/rewards/hook_reward_ctrl.h"

#include "engine/text.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"
#include "idleport/hook_ctrl.h"
#include "idleport/hubs.h"
#include "idleport/links/links.h"
#include "idleport/rewards/hook_reward.h"
#include "idleport/screen/hook_ui_ctrl.h"

namespace idleport {
namespace {

/// The male name takes the female's place in a partner's texts when partners are men, for a text that
/// has no variant of its own telling of him.
std::string ForSex(std::string text, const HookReward& reward, Sex sex) {
    if (sex != Sex::Male) return text;
    const std::string female = links::FereName(reward.fereId, Sex::Female);
    const std::string male = links::FereName(reward.fereId, Sex::Male);
    // Without both names there is nothing to exchange, so the text is left as it is.
    if (female.empty() || male.empty()) return text;
    return engine::ReplaceAll(text, female, male);
}

Sex ChosenSex() { return PlayerPrfsTools::PlayData().fereSex; }

}  // namespace

HookRewardItem::HookRewardItem(engine::Node* list, HookRewardCtrl& ctrl, const HookReward& reward)
    : engine::Panel(list, ""), m_data(reward), m_rewardCtrl(ctrl) {
    getReward_btn.Set("text", Util::ToLanguageText("hook_reward_claim"));
    hasGet.Set("text", Util::ToLanguageText("hook_reward_claimed"));
    notReach.Set("text", Util::ToLanguageText("hook_reward_locked"));
    getReward_btn.onClick.Add([this] { OnClickGetReward(); });
}

void HookRewardItem::RefeshUI() {
    name_text.SetText(Util::ToLanguageText(m_data.desc));
    desc_text.SetText(Util::ToLanguageText(m_data.showDesc));
    icon_img.SetSprite(m_data.iconPath.empty() ? std::string() : Util::ToLanguageImg(m_data.iconPath));
    if (m_data.rewardType == "fere") {
        const Sex sex = ChosenSex();
        const std::string name = links::FereName(m_data.fereId, sex);
        if (!name.empty()) name_text.SetText(name);
        desc_text.SetText(ForSex(Util::ToLanguageTextForPartners(m_data.showDesc, sex), m_data, sex));
        icon_img_fere.SetSprite(links::FereHeadIcon(m_data.fereId, sex));
        icon_img_fere.SetActive(true);
        icon_img.SetActive(false);
    }
    lv_text.SetText(std::to_string(m_data.needLevel) + Util::ToLanguageText("tx_ui_hookLvT"));
    if (IsClaimed(m_data.ID)) {
        bg_img.Set("look", std::string(list_Sprit[1]));
        getReward_btn.SetActive(false);
        hasGet.SetActive(true);
        notReach.SetActive(false);
        // Applying the reward here serves both a fresh claim and a restart, since Build refreshes
        // each item. It runs on every refresh of a claimed item, so DoReward must bear repetition.
        m_data.DoReward();
        return;
    }
    bg_img.Set("look", std::string(list_Sprit[0]));
    hasGet.SetActive(false);
    const bool reached = m_rewardCtrl.Port().m_data.hook_Lv >= m_data.needLevel;
    getReward_btn.SetActive(reached);
    notReach.SetActive(!reached);
}

// Sets one of four looks: the next goal (3), not reached (0), claimed (1) or ready to claim (2).
// The caller passes true for the goal alone; that case returns before the level and the record are
// read.
void HookRewardItem::ShowHigh(bool isShow) {
    desc_text.SetColor(normal_color);
    hasGet.SetActive(false);
    getReward_btn.SetActive(false);
    notReach.SetActive(false);
    if (isShow) {
        notReach.SetActive(true);
        bg_img.Set("look", std::string(list_Sprit[3]));
        return;
    }
    if (m_rewardCtrl.Port().m_data.hook_Lv < m_data.needLevel) {
        bg_img.Set("look", std::string(list_Sprit[0]));
        notReach.SetActive(true);
        desc_text.SetColor(notReach_color);
    } else if (IsClaimed(m_data.ID)) {
        hasGet.SetActive(true);
        bg_img.Set("look", std::string(list_Sprit[1]));
    } else {
        getReward_btn.SetActive(true);
        bg_img.Set("look", std::string(list_Sprit[2]));
    }
}

void HookRewardItem::OnClickGetReward() {
    // The level is checked again at the click, so the claim does not rest on the button's
    // visibility alone.
    if (m_rewardCtrl.Port().m_data.hook_Lv >= m_data.needLevel) m_rewardCtrl.DoGetReward(*this, m_data);
}

HookRewardCtrl::HookRewardCtrl(engine::Node* parent) : engine::Panel(parent, "rewards", false) {
    SetModal(true);
    SetLayer(engine::layer::kPopup);
    Set("title", Util::ToLanguageText("hook_reward_title"));
    lv_text.Set("caption", Util::ToLanguageText("hook_reward_level"));
    btnClose.onClick.Add([this] { OnClickClose(); });
}

bool HookRewardCtrl::AnyClaimable(std::int32_t hookLevel) {
    for (const auto& reward : HookRewardDBModel::Instance().GetList())
        if (reward.needLevel <= hookLevel && !IsClaimed(reward.ID)) return true;
    return false;
}

void HookRewardCtrl::Init(HookCtrl& ctrl, bool doClear) {
    m_ctrl = &ctrl;
    if (hasInit && !doClear) return;
    hasInit = true;
    Build();
    // The highlights must follow Build, because an item's refresh sets only the plain and claimed
    // looks.
    RefeshItemsHigh();
    RefeshRewardAni();
}

void HookRewardCtrl::Build() {
    tf_Content.Clear();
    // The map points at items of the list just emptied, so it is emptied along with it.
    m_reward_ItemDic.clear();
    for (const auto& reward : HookRewardDBModel::Instance().GetList()) {
        auto& item = tf_Content.Add(*this, reward);
        item.RefeshUI();
        m_reward_ItemDic[reward.ID] = &item;
    }
}

void HookRewardCtrl::ShowInit() {
    lv_text.SetText(std::to_string(m_ctrl->m_data.hook_Lv));
    SetActive(true);
    if (targetItem_No < static_cast<std::int32_t>(tf_Content.Size()))
        Set("scrollTo", static_cast<double>(targetItem_No));
}

// Walks the items in table order. At level 5, with needed levels 2 (claimed), 4, 6 and 8, the item
// for 6 becomes the goal, 8 stays plain, and the scroll target is 4, the first claimable one. Were
// 4 claimed too, the target would be 6. With everything reached and claimed, the earlier target
// stays.
void HookRewardCtrl::RefeshItemsHigh() {
    const std::int32_t level = m_ctrl->m_data.hook_Lv;
    bool goalShown = false;
    std::int32_t firstClaimable = -1;
    std::int32_t firstAbove = -1;
    for (std::size_t i = 0; i < tf_Content.Size(); ++i) {
        auto& item = tf_Content[i];
        const bool reached = item.m_data.needLevel <= level;
        if (reached) {
            item.ShowHigh(false);
            if (firstClaimable < 0 && !IsClaimed(item.m_data.ID)) firstClaimable = static_cast<std::int32_t>(i);
        } else {
            item.ShowHigh(!goalShown);
            goalShown = true;
            if (firstAbove < 0) firstAbove = static_cast<std::int32_t>(i);
        }
    }
    if (firstClaimable >= 0) {
        targetItem_No = firstClaimable;
    } else if (firstAbove >= 0) {
        targetItem_No = firstAbove;
    }
}

void HookRewardCtrl::RefeshRewardAni() {
    const bool ifPlay = AnyClaimable(m_ctrl->m_data.hook_Lv);
    // While the port screen's controller exists it shows the hint; otherwise the flag is kept and
    // the menu's red mark is set directly.
    if (auto* ui = m_ctrl->m_UICtrl.get()) {
        ui->ShowCanRewardAni(ifPlay);
    } else {
        HookCtrl::ifNeedRedTip() = ifPlay;
        hubs::CtrlHookRed(ifPlay);
    }
}

void HookRewardCtrl::DoGetReward(HookRewardItem& item, const HookReward& reward) {
    auto& record = PlayerPrfsTools::PlayData();
    // The claim is recorded before the refresh, which reads the record to show the item as claimed
    // and to apply the reward. The check keeps an id from being stored twice.
    if (!IsClaimed(reward.ID)) record.hookReward.rewardRecord.push_back(reward.ID);
    item.RefeshUI();
    SoundCtrl::instance().Play(SoundType::HookGetReward);
    const bool partner = reward.rewardType == "fere";
    std::string text =
        partner ? ForSex(Util::ToLanguageTextForPartners(reward.getDesc, record.fereSex), reward, record.fereSex)
                : Util::ToLanguageText(reward.getDesc);
    if (partner) {
        links::RefreshFereArchive();
    } else if (reward.rewardType == "goods") {
        hubs::MarkGoodsArchiveNews();
    }
    hubs::QueueRewardClaimed(text, const_cast<HookReward&>(reward));
    hubs::ShowNextMenuHint();
    // The claim changes more than its own item: the scroll target moves on to the next claimable
    // reward, and the hint goes out after the last.
    RefeshItemsHigh();
    RefeshRewardAni();
}

void HookRewardCtrl::UpdateUI_AllItem() {
    for (auto& item : tf_Content) item->RefeshUI();
}

void HookRewardCtrl::OnClickClose() {
    SoundCtrl::instance().Play(SoundType::Close);
    SetActive(false);
}

}  // namespace idleport
