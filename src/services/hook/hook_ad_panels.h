// The idle port's video offers: a speed boost, a lucky-wheel charge whose spin fixes some minutes of
// port income that a video then pays, and the result of the doubled offline income.
#pragma once

#include <memory>
#include <string>

#include "engine/clip.h"
#include "engine/routine.h"
#include "engine/widgets.h"

namespace idleport {
class HookUICtrl;
}

namespace services {

/// The boost: an hour more of the port's speed-up for a video (free during the port tutorial).
class HookADSpeed : public engine::Panel {
public:
    explicit HookADSpeed(engine::Node* parent);
    static inline engine::Ref<HookADSpeed> instance;
    static constexpr float maxTime = 28800;

    void Show(idleport::HookUICtrl* ctrl);
    void UpdateUI();
    /// The boost left as "hh:mm:ss".
    std::string GetTimeString() const;
    /// Seconds, cut to whole ones and none below 0, as "hh:mm:ss".
    static std::string TimeText(double seconds);
    /// The slider fills up by the time added, 240 s a step.
    void UpdateAdTime(float addTime);
    void OnClickAD();
    void OnClickClose();

    engine::Label adTime_Text{this, "adTime_Text"};
    engine::Slider m_Slider{this, "m_Slider"};
    engine::Panel slider_Handle{&m_Slider, "slider_Handle", false};
    engine::Button ad_Btn{this, "ad_Btn"};
    engine::Button guid_Btn{this, "guid_Btn", false};
    engine::Button btnClose{this, "btnClose"};
    idleport::HookUICtrl* m_ctrl = nullptr;
    bool isInit = false;
    bool doAni = false;

private:
    engine::Routine DoAddAdTime(float addTime);
};

class Hook30ADAsk;

/// The floating button of the port screen that opens the wheel.
class Ad30_MoveHook : public engine::Panel {
public:
    Ad30_MoveHook(engine::Node* parent, Hook30ADAsk& wheel);
    static inline engine::Ref<Ad30_MoveHook> instance;
    void Show(bool ifShow);
    void Init();
    void OnClickAD();

    engine::Button ad_btn{this, "ad_btn"};
    Hook30ADAsk& ad_Ctrl;
    bool ifInit = false;
};

enum class Rt_Result { Rt_Result_x20 = 0, Rt_Result_x30 = 1, Rt_Result_x60 = 2, Rt_Result_x120 = 3 };

/// The wheel: a spin spends one income charge and fixes the minutes of income offered.
class Hook30ADAsk : public engine::Panel {
public:
    explicit Hook30ADAsk(engine::Node* parent);
    static inline engine::Ref<Hook30ADAsk> instance;

    void Init();
    void UpdateUI();
    void OnClickAD();
    void DoReward();
    /// Draws the result: 15, 30, 35 and 20 in a hundred for 20, 30, 60 and 120 minutes.
    void CalReward();
    static Rt_Result ResultOfDraw(int draw);
    void DealReward();
    static int GetRewardTime(Rt_Result res);
    /// Seconds as "mm分ss秒".
    static std::string GetTimeString(float adTime);
    void OnClickClose();

    engine::Label tx_AdCount{this, "tx_AdCount"};
    engine::Button ad_btn{this, "ad_btn"};
    engine::Button btnClose{this, "btnClose"};
    /// The wheel of the idle port (TheLuckyRoller), when the port is in the game.
    std::unique_ptr<engine::Node> luckyRollerCtrl;
    /// Blocks every tap while the wheel turns.
    engine::Panel disableInput{this, "disableInput", false};
    bool isInit = false;
    int maxADCount = 5;
    Rt_Result m_RollerRes = Rt_Result::Rt_Result_x20;
};

/// The income of the wheel's minutes, paid for a video.
class HookGetADIncome : public engine::Panel {
public:
    explicit HookGetADIncome(engine::Node* parent);
    static inline engine::Ref<HookGetADIncome> instance;

    void Init(double t_income, int mins);
    void OnClickAD();
    void GetADIncome();
    /// How many coins fly for an income.
    static int GetAniCount(double income);
    void OnClickClose();

    engine::Label incomeMin_text{this, "incomeMin_text"};
    engine::Label income_text{this, "income_text"};
    engine::Button ad_btn{this, "ad_btn"};
    engine::Button btnClose{this, "btnClose"};
    /// The menu's coin flight, or null.
    engine::Animator* ani = nullptr;
    double income = 0;
    double adIncome = 0;
};

/// The tripled offline income, shown after its video; the income was added already.
class HookOfflineForAD : public engine::Panel {
public:
    explicit HookOfflineForAD(engine::Node* parent);
    static inline engine::Ref<HookOfflineForAD> instance;

    void Init(double t_income);
    void OnClickClose();

    engine::Label income_text{this, "income_text"};
    engine::Button btnClose{this, "btnOk"};
    /// The menu's coin flight, or null.
    engine::Animator* ani = nullptr;
    double income = 0;
};

/// Opens the offline-income result for a menu message of that kind, whose text is the amount.
bool ShowHookOfflineForAD(const std::string& text);

}  // namespace services
