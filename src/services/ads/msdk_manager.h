// The adapter between the rewarded-video service and the advertising mediation SDK. It sets the SDK up
// with the ids of the channel configuration, keeps at most one video loaded, starts a video when a show
// method asks for one, turns the SDK's answers into its state, sends "ad_start" and "ad_end", and runs
// the reward dispatch when the SDK reports a reward.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/object.h"
#include "engine/routine.h"
#include "services/ads/reward_kind.h"
#include "services/ads/video_ad_port.h"

namespace services {

class ADManager;

class MSDKManager : public engine::Object {
public:
    /// The app name handed to the SDK at set-up.
    static constexpr const char* kAppName = "Corvanta2";
    static constexpr const char* kRewardName = "金币";
    static constexpr const char* kMediaExtra = "media_extra";

    /// Set-up, once, when the service is made. Without both ids of the channel configuration the
    /// adapter stays not set up, and every request gets its no-video message.
    void Init(ADManager& manager);
    void LoadFirstAD() { LoadRewardAd(sceneid); }
    void LoadRewardAd(const std::string& rewardAdID);
    /// Starts the ready video; false when it could not be started.
    bool ShowRewardAd(const std::string& rewardAdID);
    bool isRewardReady(const std::string& /*rewardAdID*/) const { return rewardVideoAdLoadSuccess; }

    // The eighteen show methods, one per reward kind.
    void ShowRetireADAtOnce() { Show(RewardKind::DelayRetired); }
    void ShowAdOnPaymentCinema() { Show(RewardKind::AddMoney); }
    void ShowAdOnPaymentCinemaNew() { Show(RewardKind::AddMoneyNew); }
    void ShowAdIndustry() { Show(RewardKind::Industry); }
    void RollHeirloomADBox() { Show(RewardKind::RollHeirloomBox); }
    void ADGetDiamond() { Show(RewardKind::Diamond); }
    void ShowAdOnDoubleScienceTree() { Show(RewardKind::DoubleTalent); }
    void ShowAdOnDoubleScienceTree_Qualifying() { Show(RewardKind::DoubleTalentQualifying); }
    void ShowAdOnDoubleScienceTree_Drama() { Show(RewardKind::DoubleTalentDrama); }
    void ShowAddPlayTime_Drama() { Show(RewardKind::AddPlayTimeDrama); }
    void ShowAdOnGetPackRoom() { Show(RewardKind::GetPackRoom); }
    void ShowADOnRefeshFere() { Show(RewardKind::RefreshFere); }
    void ShowADOnRefeshShop() { Show(RewardKind::RefreshShop); }
    void ShowADOnAvoid() { Show(RewardKind::AvoidMood); }
    void ShowAdOnHookSpeed() { Show(RewardKind::HookSpeed); }
    void ShowAdOnHookDoubleIncome() { Show(RewardKind::HookDouble); }
    void ShowAdOnHook30Income() { Show(RewardKind::Hook30); }
    void ShowAdDailyMissionDoubleIncome() { Show(RewardKind::DailyMissionDouble); }

    /// The reward dispatch: every kind's forward in order, the music resumed after the first.
    void actionForSdkRewardDidGiven();
    /// The service tick: releases a load lock held over 10 s and a click lock held over 2 s.
    void CheckDuringState(float dealtime);

    // What the SDK's listeners report.
    void OnLoadError(int code, const std::string& message);
    void OnRewardVideoAdLoad();
    void OnRewardVideoAdCached();
    void OnViewRenderFail(int code, const std::string& message);
    void OnAdShow();
    void OnAdVideoBarClick();
    void OnAdClose();
    void OnVideoComplete();
    void OnVideoError(int code, const std::string& message);
    void OnRewardVerify(bool rewardVerify);
    void OnSkippedVideo();
    void OnWaterfallRitFillFail(const std::string& message);
    void OnAdShowFailed(int code, const std::string& message);
    void OnRewardVerifyFail();
    /// The answer of the advertising-id step: the loading begins whatever it says.
    void OnIdfaResult(bool hasAuthorized);

    ADManager* m_ADManager = nullptr;
    bool isClicked = false;
    bool inited = false;
    std::string userId = "user";
    std::string appid;
    std::string sceneid;
    bool rewardVideoAdLoadSuccess = false;
    bool isLoadingAd = false;
    float waitTime = 0;
    float waitTime_Click = 0;
    float autoResetTime = 10;
    float autoResetTime_Click = 2;

    static void Log(const std::string& message);

private:
    void Show(RewardKind kind);
    void ShowNoVideo(RewardKind kind);
    /// Sends "ad_end" when the kind is pending, then calls its reward function.
    void Forward(RewardKind kind);
    void Track(const char* event, RewardKind kind) const;
    engine::Routine DoInit();
};

}  // namespace services
