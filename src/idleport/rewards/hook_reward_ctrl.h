// The port's reward list: one row per level reward, in table order, each locked, claimable or claimed.
// Building the list applies every claimed reward again, as the unlocks are not saved.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/widgets.h"

namespace idleport {

class HookCtrl;
class HookReward;
class HookRewardCtrl;

class HookRewardItem : public engine::Panel {
public:
    HookRewardItem(engine::Node* list, HookRewardCtrl& ctrl, const HookReward& reward);

    engine::Label name_text{this, "name_text"};
    engine::Label lv_text{this, "lv_text"};
    engine::Image icon_img{this, "icon_img"};
    engine::Image icon_img_fere{this, "icon_img_fere", false};
    engine::Label desc_text{this, "desc_text"};
    engine::Button getReward_btn{this, "getReward_btn", false};
    engine::Panel hasGet{this, "hasGet", false};
    engine::Panel notReach{this, "notReach", false};
    engine::Image bg_img{this, "bg_img"};

    /// Backgrounds: level too low, claimed, claimable, next goal.
    static constexpr const char* list_Sprit[4] = {"locked", "claimed", "claimable", "next"};
    static constexpr const char* normal_color = "#33261DFF";
    static constexpr const char* notReach_color = "#8A7D69FF";

    void RefeshUI();
    void ShowHigh(bool isShow);
    void OnClickGetReward();

    const HookReward& m_data;

private:
    HookRewardCtrl& m_rewardCtrl;
};

class HookRewardCtrl : public engine::Panel {
public:
    explicit HookRewardCtrl(engine::Node* parent);

    engine::Label lv_text{this, "lv_text"};
    engine::List<HookRewardItem> tf_Content{this, "tf_Content"};
    engine::Button btnClose{this, "btnClose"};

    /// Some reward is reached and not claimed.
    static bool AnyClaimable(std::int32_t hookLevel);

    void Init(HookCtrl& ctrl, bool doClear);
    void ShowInit();
    void RefeshItemsHigh();
    void RefeshRewardAni();
    void DoGetReward(HookRewardItem& item, const HookReward& reward);
    void UpdateUI_AllItem();
    void OnClickClose();

    HookCtrl& Port() { return *m_ctrl; }
    bool hasInit = false;
    std::int32_t targetItem_No = 0;
    std::map<std::int32_t, HookRewardItem*> m_reward_ItemDic;

private:
    void Build();

    HookCtrl* m_ctrl = nullptr;
};

}  // namespace idleport
