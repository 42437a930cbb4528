// The idle port's controller: one object for the whole process, made when the menu first starts. It holds
// the port's state, the harbours, routes and ships, runs the one-second timer, the boost countdown and the
// save throttle, settles the time away, and offers the operations of the port screen and of the video
// panels. It draws nothing itself: the menu's port screen (HookScreen) binds to it while the menu exists,
// and ships sail and earn whether the screen shows or not, in the menu and during a life.
#pragma once

#include <cstdint>
#include <string>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/scrambled.h"
#include "foundation/singleton/singleton.h"
#include "foundation/widgets/node_geometry.h"
#include "idleport/map/hook_line.h"
#include "idleport/map/hook_port.h"
#include "idleport/map/hook_ship_ctrl.h"
#include "idleport/state/hook_data.h"

namespace idleport {

class HookScreen;
class HookUICtrl;
class HookSpecialUpCtrl;
class HookRewardCtrl;

class HookCtrl final : public SingletonMono<HookCtrl> {
public:
    static constexpr const char* kTypeName = "HookCtrl";
    /// Seconds a ship rests in a harbour at rate 1.
    static constexpr float portWaitTime = 0.8f;
    /// The longest boost that can be held.
    static constexpr float kMaxBoostTime = 28800;

    /// The controller, or null before the menu made it.
    static HookCtrl* _instance();

    // --- State of the process, read before the controller exists -----------------------------------------------
    /// Settle the time away at the next InitHook.
    static bool& showOfflineIncome();
    /// Seconds of boost left; below 0 none. Kept scrambled.
    static engine::Scrambled<float>& adTime_remain();
    /// Gates nothing: set 300 s after a boost grant.
    static bool& ifCanAdSpeed();
    /// Wheel charges are coming back.
    static bool& ifADIncomRecordTime();
    /// A level reward can be claimed.
    static bool& ifNeedRedTip();

    ~HookCtrl() override;

    // --- Called by the menu ------------------------------------------------------------------------------------
    /// At the menu's first init step: nothing of the port is drawn until it is opened.
    void InitRender();
    /// Once: loads the save, starts the tutorial on a first visit, and starts the timers.
    void Init();
    void OnClickShow();
    void OnClickClose();

    // --- The port's state --------------------------------------------------------------------------------------
    HookData& GetData() { return m_data; }
    bool GetShowState() const { return showState; }
    void RefeshData();
    void RefeshUI();
    /// The distance a ship covers in a second, and the rate in force.
    float GetRealSpeed() const { return ship_speed * static_cast<float>(real_Speed_Rate); }
    float GetRealSpeedRate() const { return static_cast<float>(real_Speed_Rate); }
    /// The income of one finished trip: credited, saved and returned.
    double DoShipIncome(std::int32_t line_distance, std::int32_t shipCount);
    /// Settles `offline_time` seconds away, and queues its popup.
    void DoShipIncome(double offline_time);
    /// The settlement when the port starts, from the later of the two stamps.
    void CalOfflineIncome(const std::string& incomeTime);
    /// Copies the state into the save record, and saves it when the throttle allows.
    void WriteHookSaveData();
    void ReadHookSaveData();
    /// Writes the state and saves the whole record now (pause and quit).
    void SaveNow();

    // --- Purchases -------------------------------------------------------------------------------------------
    void UpShipCount();
    void UpShipLoad();
    void UpShipSpeed();
    void UpPortLevel();

    // --- The video panels --------------------------------------------------------------------------------------
    /// Grants boost seconds (3600 for one boost offer).
    void AdGetTime(float adTime);
    void CheckDoSpeedBuff();
    void CheckIncomeADState();
    void RefeshIncomeADTime(double time);
    /// Prices `minsTime` minutes of income and opens its offer.
    void AD_Reward30Income(std::int32_t minsTime);
    /// Where flying coins go: the money while the screen shows, else the menu's port red point.
    NodeGeometry::Vec3 GetAniTargetP() const;

    // --- The menu's port screen ----------------------------------------------------------------------------------
    /// The screen of a new menu takes the port's state; it draws nothing until opened.
    void BindScreen(HookScreen& screen);
    HookScreen* Screen() const { return m_gameObject.get(); }

    bool tag_init = false;
    HookData m_data;
    engine::Ref<HookScreen> m_gameObject;
    engine::Ref<HookUICtrl> m_UICtrl;
    engine::Ref<HookSpecialUpCtrl> m_specialCtrl;
    engine::Ref<HookRewardCtrl> m_rewardCtrl;
    HookPortCtrl m_portCtrl;
    HookLineCtrl m_lineCtrl;
    HookShipCtrl m_shipCtrl;
    bool showState = false;
    float writeTime = 2;
    bool ifCanWrite = true;

    // Derived values (RefeshData).
    std::int32_t ship_count = 1;
    float ship_load = 1;
    float ship_speedCa = 1;
    float ship_speed = 100;
    std::int32_t extraPort_Count = 0;
    double extraAdd = 0;

    // Rates in force, and those a boost puts in force.
    std::int32_t real_Speed_Rate = 1;
    std::int32_t real_Reward_Rate = 1;
    std::int32_t ad_Speed_Rate = 2;
    std::int32_t ad_Reward_Rate = 2;

    void OnUpdate() override;

private:
    friend class SingletonMono<HookCtrl>;
    HookCtrl();

    void InitHook(bool doClear);
    void InitScreenParts(bool doClear);
    engine::Routine OneSecondTimer();
    void TickSecond();
    void CountDownBoost(double deltaTime);
    void OnPause(bool isPause);
    void SettleFromBackTime();

    double m_writeCountdown = 2;
    bool m_countdownRunning = false;
};

/// The preference key of the last pause's China time.
inline constexpr const char* kHookBackTime = "hook_backTime";

}  // namespace idleport
