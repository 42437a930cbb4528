// The rewarded-video service: every feature asks for a video through one of its eighteen show methods,
// and the reward of a watched video is paid by that kind's reward function, which changes the owning
// feature's state itself. It is made with the menu, after the privacy consent, and lives for the process.
#pragma once

#include <functional>
#include <string>

#include "engine/callback_list.h"
#include "engine/routine.h"
#include "foundation/singleton/singleton.h"
#include "services/ads/msdk_manager.h"
#include "services/ads/reward_kind.h"

namespace services {

class ADManager : public SingletonMono<ADManager> {
public:
    static constexpr const char* kTypeName = "ADManager";

    /// The service, or null before the menu made it.
    static ADManager* Get();

    /// The offer panel that asked last; shown again when no video is ready.
    engine::Ref<engine::Node> objCache;
    MSDKManager m_Manager;
    /// Run on every service tick with the tick's length.
    engine::CallbackList<float> CheckEvent;
    float dealtime = 1;

    void AddCheckEvent(std::function<void(float)> eventAction) { CheckEvent.Add(std::move(eventAction)); }
    /// Holds one action back for `waitTime` seconds; while one is held, further calls do nothing.
    void DelayDo(std::function<void(const std::string&)> delayDoEvent, std::string sceneid, float waitTime);

    // --- The show methods ------------------------------------------------------------------------------------
    void ShowRetireADAtOnce() { m_Manager.ShowRetireADAtOnce(); }
    void WatchAdAddMoney_Game() { m_Manager.ShowAdOnPaymentCinema(); }
    void WatchAdAddMoney_Game_New() { m_Manager.ShowAdOnPaymentCinemaNew(); }
    void WatchAdIndustry() { m_Manager.ShowAdIndustry(); }
    void RollHeirloomADBox() { m_Manager.RollHeirloomADBox(); }
    void ADGetDiamond() { m_Manager.ADGetDiamond(); }
    void ShowAdOnDoubleScienceTree() { m_Manager.ShowAdOnDoubleScienceTree(); }
    void ShowAdOnDoubleScienceTree_Qualifying() { m_Manager.ShowAdOnDoubleScienceTree_Qualifying(); }
    void ShowAdOnDoubleScienceTree_Drama() { m_Manager.ShowAdOnDoubleScienceTree_Drama(); }
    void ShowAddPlayTime_Drama() { m_Manager.ShowAddPlayTime_Drama(); }
    void ShowADOnGetPackRoom() { m_Manager.ShowAdOnGetPackRoom(); }
    void ShowADOnRefeshFere() { m_Manager.ShowADOnRefeshFere(); }
    void ShowADOnRefeshShop() { m_Manager.ShowADOnRefeshShop(); }
    void ShowADOnAvoid() { m_Manager.ShowADOnAvoid(); }
    void ShowAdOnHookSpeed() { m_Manager.ShowAdOnHookSpeed(); }
    void ShowAdOnHookDoubleIncome() { m_Manager.ShowAdOnHookDoubleIncome(); }
    void ShowAdOnHook30Income() { m_Manager.ShowAdOnHook30Income(); }
    void ShowAdOnDailyMissionDoubleIncome() { m_Manager.ShowAdDailyMissionDoubleIncome(); }

    // --- The reward functions: each acts only while its kind is pending, and clears it ---------------
    void DelayRetiredByAd();
    void WatchMovicADReward();
    void WatchMovicADRewardNew();
    void WatchMovicADReward_Industry();
    void RollHeirloomADBoxReward();
    void DiamondADReward();
    void DoubleSciencePointADReward();
    void DoubleSciencePointADReward_Qualifying();
    void DoubleSciencePointADReward_Drama();
    void AddPlayTime_Drama();
    void GetPackRoomADReward();
    void GetRefeshFereReward();
    void GetRefeshShopReward();
    void GetAvoidReward();
    void GetHookSpeedADReward();
    void GetHookDIncomeADReward();
    void GetHook30Reward();
    void GetDailyMissionReward();

    /// The reward function of a kind. A kind whose scene is not loaded is cleared and pays nothing.
    void Reward(RewardKind kind);

    void OnAwake() override;
    void OnStart() override;

    // Preference keys of the diamond offer's and the free heirloom box's cooldowns.
    static constexpr const char* kSurplusMainGetDiamond = "surplus_mainGetDiamond";
    static constexpr const char* kADTimeRecordMainGetDiamond = "ADTimeRecord_mainGetDiamond";
    static constexpr const char* kSurplusOpenHeirloomBox = "surplus_openHeirloomBox";
    static constexpr const char* kADTimeRecordOpenHeirloomBox = "ADTimeRecord_openHeirloomBox";

private:
    friend class ::SingletonMono<ADManager>;
    ADManager() = default;

    engine::Routine Tick();
    engine::Routine HoldBack(std::string sceneid, float waitTime);
    /// Clears the kind and answers whether it was pending.
    static bool Take(RewardKind kind);

    std::function<void(const std::string&)> delatEvent;
};

}  // namespace services
