// The port screen's main panel: the port level and its progress, the port money, the three ship
// upgrades, the boost bar and the buttons to the harbour upgrade, the rewards and the wheel.
#pragma once

#include <cstdint>
#include <string>

#include "engine/clip.h"
#include "engine/widgets.h"

namespace services {
class HookADSpeed;
class Ad30_MoveHook;
}  // namespace services

namespace idleport {

class HookCtrl;
class HookData;

/// One ship upgrade: its level, its price and its button.
class HookUpgradeRow : public engine::Panel {
public:
    HookUpgradeRow(engine::Node* parent, std::string name);

    engine::Label lv_text{this, "lv_text"};
    engine::Label cost_text{this, "cost_text"};
    engine::Button btn{this, "btn"};
    engine::Label upT_text{&btn, "upT_text"};

    /// Level, price and caption; the button is usable while the money covers the price.
    void Show(std::int32_t level, std::int32_t maxLevel, double price, double money);
};

class HookUICtrl : public engine::Panel {
public:
    explicit HookUICtrl(engine::Node* parent);

    engine::Label lv_text{this, "lv_text"};
    engine::Label money_text{this, "money_text"};
    engine::Slider lv_slider{this, "lv_slider"};
    HookUpgradeRow countRow{this, "countRow"};
    HookUpgradeRow loadRow{this, "loadRow"};
    HookUpgradeRow speedRow{this, "speedRow"};
    // The names the rows go by in the rules.
    engine::Button& countLv_btn = countRow.btn;
    engine::Button& loadLv_btn = loadRow.btn;
    engine::Button& speedLv_btn = speedRow.btn;
    engine::Button adTime_btn{this, "adTime_btn"};
    engine::Slider adTime_slider{&adTime_btn, "adTime_slider"};
    engine::Label adTime_Text{&adTime_btn, "adTime_Text"};
    engine::Animator speed_Ani{&adTime_btn, "speed_Ani"};
    engine::Panel adSpeedBg_Obj{this, "adSpeedBg_Obj", false};
    engine::Button btnSpecialUp{this, "btnSpecialUp"};
    engine::Button btnReward{this, "btnReward"};
    engine::Animator reward_Ani{&btnReward, "reward_Ani"};
    /// Where the wheel's floating button comes out.
    engine::Panel ad30_Place{this, "ad30_Place"};

    /// The video service's boost offer and wheel button, when it has added them.
    services::HookADSpeed* m_adSpeedCtrl = nullptr;
    services::Ad30_MoveHook* m_ad30 = nullptr;

    std::int32_t maxCountLv = 1;
    std::int32_t maxLoadLv = 1;
    std::int32_t maxSpeedLv = 1;

    void Init(HookCtrl& ctrl);
    void RefeshUI();
    void RefeshButton();
    void RefeshAdTime();
    void UpdateADTimeUI();
    void RefeshAdBtnSpeed();
    void UpdateSpeedAd();
    void RefeshAdTimeIncomeBtn();
    void ShowCanRewardAni(bool ifPlay);

    void OnClickUpCount();
    void OnClickUpLoad();
    void OnClickUpSpeed();
    void OnClickSpecialUP();
    void OnClickReward();
    void OnClickAdSpeed();

private:
    HookData& Data();
    void OnClickUp(HookUpgradeRow& row, std::int32_t level, std::int32_t maxLevel, double price,
                   void (HookCtrl::*up)());

    HookCtrl* m_ctrl = nullptr;
};

}  // namespace idleport
