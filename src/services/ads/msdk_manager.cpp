/*
 * Drives the advertising SDK through a cycle of load, show, reward and reload, and guards it with
 * a few flags. Init sets the SDK up and starts the first load; the cached answer marks the video
 * ready, Show arms one reward kind and starts it, and a positive verification runs the dispatch
 * that pays through ADManager::Reward. Closing the video loads the next one. isLoadingAd and
 * isClicked are locks against double requests, released by the SDK's answers or, failing those, by
 * the service tick. Init must succeed before a load is accepted.
 */
#include "services/ads/msdk_manager.h"

#include "core/messages/main_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "foundation/save/local_self_json_data.h"
#include "foundation/sound/sound_ctrl.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_port.h"
#include "services/channel/channel_config.h"
#include "services/common/context.h"
#include "services/platform_ports.h"

namespace services {

namespace {

/// The SDK's listeners hold the adapter weakly: an answer that comes after it is gone is dropped.
class LoadListener final : public RewardVideoAdListener {
public:
    explicit LoadListener(MSDKManager& manager) : m_manager(manager) {}
    void OnError(int code, const std::string& message) override {
        if (auto* m = m_manager.get()) m->OnLoadError(code, message);
    }
    void OnRewardVideoAdLoad() override {
        if (auto* m = m_manager.get()) m->OnRewardVideoAdLoad();
    }
    void OnRewardVideoAdCached() override {
        if (auto* m = m_manager.get()) m->OnRewardVideoAdCached();
    }

private:
    engine::Ref<MSDKManager> m_manager;
};

// Passes the answers about a running video to the adapter, one object per show. The adapter is
// looked up on each call, since a video can outlast it.
class ShowListener final : public RewardAdInteractionListener {
public:
    explicit ShowListener(MSDKManager& manager) : m_manager(manager) {}
    void OnViewRenderFail(int code, const std::string& message) override {
        if (auto* m = m_manager.get()) m->OnViewRenderFail(code, message);
    }
    void OnAdShow() override {
        if (auto* m = m_manager.get()) m->OnAdShow();
    }
    void OnAdVideoBarClick() override {
        if (auto* m = m_manager.get()) m->OnAdVideoBarClick();
    }
    void OnAdClose() override {
        if (auto* m = m_manager.get()) m->OnAdClose();
    }
    void OnVideoComplete() override {
        if (auto* m = m_manager.get()) m->OnVideoComplete();
    }
    void OnVideoError(int code, const std::string& message) override {
        if (auto* m = m_manager.get()) m->OnVideoError(code, message);
    }
    // Only the verdict is passed on; the optional text is ignored.
    void OnRewardVerify(bool rewardVerify, const std::optional<std::string>&) override {
        if (auto* m = m_manager.get()) m->OnRewardVerify(rewardVerify);
    }
    void OnSkippedVideo() override {
        if (auto* m = m_manager.get()) m->OnSkippedVideo();
    }
    void OnWaterfallRitFillFail(const std::string& message) override {
        if (auto* m = m_manager.get()) m->OnWaterfallRitFillFail(message);
    }
    void OnAdShowFailed(int code, const std::string& message) override {
        if (auto* m = m_manager.get()) m->OnAdShowFailed(code, message);
    }

private:
    engine::Ref<MSDKManager> m_manager;
};

// May be null when the platform offers no video port. Init tests for that and sets inited only
// after a successful set-up, which is what lets LoadRewardAd use the result untested.
VideoAdPort* Sdk() { return Platform().video.get(); }

}  // namespace

void MSDKManager::Log(const std::string& message) { engine::Log().debug("[激励视频] {}", message); }

void MSDKManager::Init(ADManager& manager) {
    m_ADManager = &manager;
    appid = ChannelConfig::Get(ChannelConfigType::appId);
    sceneid = ChannelConfig::Get(ChannelConfigType::codeId);
    // Registered before the checks below, so the tick runs even when set-up fails. Capturing this
    // is sound because the adapter and the list are both members of the same ADManager.
    manager.AddCheckEvent([this](float dealtime) { CheckDuringState(dealtime); });
    // No built-in ids: a build whose configuration names none shows no videos.
    if (appid.empty() || sceneid.empty() || !Sdk()) {
        Log("渠道配置缺少广告编号，广告未初始化");
        return;
    }
    // A returned value is the error text; an empty optional means success.
    if (const auto error = Sdk()->Setup(appid, kAppName, false)) {
        Log("error: " + *error);
        return;
    }
    // The advertising id is never granted on this platform; the answer comes at once.
    OnIdfaResult(false);
    // Set after the first load has been scheduled. That works because DoInit waits a second before
    // loading; without the wait, LoadRewardAd could still find inited false and refuse.
    inited = true;
}

void MSDKManager::OnIdfaResult(bool) {
    Log("开始预加载广告");
    engine::Runtime::Current().Routines().Start(*this, DoInit(), "first video");
}

engine::Routine MSDKManager::DoInit() {
    co_await engine::Seconds{1.0};
    LoadFirstAD();
}

// Keeps at most one video loaded or loading: a call returns early when one is ready or on its way,
// so callers may ask freely.
void MSDKManager::LoadRewardAd(const std::string& rewardAdID) {
    if (!inited) {
        Log("未初始化成功");
        return;
    }
    if (rewardVideoAdLoadSuccess) {
        Log("广告已经加载");
        return;
    }
    if (isLoadingAd) {
        Log("广告还在加载中");
        return;
    }
    Log("开始加载广告");
    RewardAdUnit unit;
    unit.placementId = rewardAdID;
    unit.rewardName = kRewardName;
    unit.rewardAmount = 1;
    unit.expressIfCan = false;
    unit.userId = userId;
    unit.mediaExtra = kMediaExtra;
    waitTime = 0;
    // The lock and its timer are set before the SDK is called, so an answer given during the call
    // can release the lock and is not overwritten afterwards.
    isLoadingAd = true;
    if (const auto error = Sdk()->Load(unit, std::make_shared<LoadListener>(*this))) {
        // A refused load brings no later answer to wait for, so the lock is released here and not
        // left to the timeout.
        isLoadingAd = false;
        ClearPendingFlags();
        Log("error: " + *error);
    }
}

void MSDKManager::Show(RewardKind kind) {
    if (kind == RewardKind::Diamond) {
        const auto limit = core::GameDataController::Instance().listDiamondADReward.size();
        // The daily diamond limit is the length of the amount list: with three amounts, a count of
        // 2 still passes and a count of 3 is refused. It is tested before the locks, so the player
        // gets this message even when no video is ready.
        if (Save().diamondAdTime >= static_cast<std::int32_t>(limit)) {
            MenuMessageOf("tx_code_maxADGetDiamondTip", SoundType::ClickFail);
            return;
        }
    }
    // A repeated press while a start is under way is dropped without a message.
    if (isClicked) return;
    if (!rewardVideoAdLoadSuccess) {
        ShowNoVideo(kind);
        return;
    }
    Track("ad_start", kind);
    waitTime_Click = 0;
    isClicked = true;
    // A video that ended without its reward leaves nothing armed: only this kind is pending now.
    ClearPendingFlags();
    // Armed before the SDK is called, so that a reward reported at any time after the start finds
    // its kind.
    PendingFlag(kind) = true;
    // A video that never started leaves its kind clear.
    if (!ShowRewardAd(sceneid)) PendingFlag(kind) = false;
}

bool MSDKManager::ShowRewardAd(const std::string&) {
    Log("开始展示广告");
    const auto error = Sdk()->Show(std::make_shared<ShowListener>(*this));
    // The loaded video counts as used whether or not it started. After a failure the next request
    // therefore goes to ShowNoVideo, which loads a new one.
    rewardVideoAdLoadSuccess = false;
    if (!error) return true;
    isClicked = false;
    Log("error: " + *error);
    return false;
}

void MSDKManager::ShowNoVideo(RewardKind kind) {
    Log("没有可以展示的广告");
    const auto& info = InfoOf(kind);
    if (info.scene == RewardScene::Life)
        LifeMessageOf(info.noVideoKey, SoundType::ClickFail);
    else
        MenuMessageOf(info.noVideoKey, SoundType::ClickFail);
    if (info.showPanelAgain && m_ADManager) {
        // Brings back the offer panel that asked, for the kinds whose table row says so, so that
        // the player can try again.
        if (auto* panel = m_ADManager->objCache.get()) panel->SetActive(true);
    }
    // Returns at once if a load is already running, so repeated requests do not pile up loads.
    LoadRewardAd(sceneid);
}

void MSDKManager::Track(const char* event, RewardKind kind) const {
    if (auto* analytics = Platform().analytics.get())
        analytics->Track(event, {{"ad_id", sceneid}, {"ad_source", std::string(InfoOf(kind).sourceLabel)}});
}

void MSDKManager::Forward(RewardKind kind) {
    // Must come before Reward, which clears the flag; afterwards "ad_end" would not be sent for a
    // paid reward.
    if (PendingFlag(kind)) Track("ad_end", kind);
    if (m_ADManager) m_ADManager->Reward(kind);
}

void MSDKManager::actionForSdkRewardDidGiven() {
    Log("===> actionForSdkRewardDidGiven Callback");
    isClicked = false;
    // All kinds are tried in table order. Show leaves only one flag set, so the other calls find
    // theirs clear and pay nothing.
    for (const auto& info : RewardKinds()) {
        Forward(info.kind);
        // DelayRetired is the first row, so the music is resumed early in every dispatch, whether
        // or not that kind is the one pending.
        if (info.kind == RewardKind::DelayRetired) SoundCtrl::instance().CtrlBgState(true);
    }
}

void MSDKManager::CheckDuringState(float dealtime) {
    if (isLoadingAd) {
        waitTime += dealtime;
        // The comparison is strict: with ticks of 1 and a limit of 10, the lock goes on the
        // eleventh tick, and the click lock with its limit of 2 on the third. Releasing the load
        // lock only permits a new load; it neither starts one nor cancels the old.
        if (waitTime > autoResetTime) {
            waitTime = 0;
            isLoadingAd = false;
        }
    }
    if (isClicked) {
        waitTime_Click += dealtime;
        if (waitTime_Click > autoResetTime_Click) {
            waitTime_Click = 0;
            isClicked = false;
        }
    }
}

void MSDKManager::OnLoadError(int code, const std::string& message) {
    // The load lock stays until the tick releases it: no retry on its own.
    Log("OnRewardError: " + message + " " + std::to_string(code));
}

// Only logged: a video counts as ready from OnRewardVideoAdCached on.
void MSDKManager::OnRewardVideoAdLoad() { Log("OnRewardVideoAdLoad"); }

void MSDKManager::OnRewardVideoAdCached() {
    Log("OnRewardVideoCached");
    isLoadingAd = false;
    rewardVideoAdLoadSuccess = true;
}

void MSDKManager::OnViewRenderFail(int code, const std::string& message) {
    Log("code : " + std::to_string(code) + "--message = " + message);
    isClicked = false;
}

void MSDKManager::OnAdShow() {
    Log("expressRewardAd show");
    rewardVideoAdLoadSuccess = false;
    isClicked = false;
}

void MSDKManager::OnAdVideoBarClick() { Log("expressRewardAd bar click"); }

void MSDKManager::OnAdClose() {
    Log("expressRewardAd close");
    // Must be cleared before the load below, which would otherwise take the old video for a ready
    // one and return.
    rewardVideoAdLoadSuccess = false;
    isClicked = false;
    LoadRewardAd(sceneid);
}

// Pays nothing: the reward waits for OnRewardVerify.
void MSDKManager::OnVideoComplete() {
    Log("expressRewardAd complete");
    isClicked = false;
}

void MSDKManager::OnVideoError(int, const std::string&) {
    Log("expressRewardAd play error");
    isClicked = false;
    rewardVideoAdLoadSuccess = false;
}

void MSDKManager::OnRewardVerify(bool rewardVerify) {
    Log(std::string("verify:") + (rewardVerify ? "True" : "False"));
    isClicked = false;
    // A negative verdict leaves the kind armed but unpaid; the next Show clears it before arming
    // its own.
    if (rewardVerify) actionForSdkRewardDidGiven();
}

void MSDKManager::OnSkippedVideo() {
    Log("expressrewardAd OnSkippedVideo for Android");
    isClicked = false;
}

void MSDKManager::OnWaterfallRitFillFail(const std::string& message) {
    Log("OnWaterfallRitFillFail: " + message);
    isClicked = false;
    rewardVideoAdLoadSuccess = false;
}

void MSDKManager::OnAdShowFailed(int code, const std::string& message) {
    Log("code : " + std::to_string(code) + "--message = " + message);
    isClicked = false;
}

void MSDKManager::OnRewardVerifyFail() {
    Log("OnRewardVerifyFail");
    rewardVideoAdLoadSuccess = false;
    isClicked = false;
}

}  // namespace services
