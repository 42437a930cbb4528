// The advertising mediation SDK as the rewarded-video adapter uses it: set up once, load one video,
// show it, and hear back through listeners. What the SDK does inside (its network, its player, the
// thread its callbacks come from) is its own; this build's callbacks arrive on the main thread.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace services {

/// A rewarded unit to load: what the adapter passes to the SDK's unit builder.
struct RewardAdUnit {
    std::string placementId;
    int imageWidth = 1080;
    int imageHeight = 1920;
    std::string rewardName;
    int rewardAmount = 1;
    bool expressIfCan = false;
    std::string userId;
    std::string mediaExtra;
};

/// Answers to one load.
class RewardVideoAdListener {
public:
    virtual ~RewardVideoAdListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnRewardVideoAdLoad() = 0;
    /// The video is ready to show.
    virtual void OnRewardVideoAdCached() = 0;
};

/// Answers to one show.
class RewardAdInteractionListener {
public:
    virtual ~RewardAdInteractionListener() = default;
    virtual void OnViewRenderFail(int code, const std::string& message) = 0;
    virtual void OnAdShow() = 0;
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnVideoError(int errorCode, const std::string& errorMessage) = 0;
    /// The SDK's verdict on the reward; with the reward's description when it has one.
    virtual void OnRewardVerify(bool rewardVerify, const std::optional<std::string>& rewardInfo) = 0;
    virtual void OnSkippedVideo() = 0;
    virtual void OnWaterfallRitFillFail(const std::string& fillFailMessage) = 0;
    virtual void OnAdShowFailed(int errorCode, const std::string& errorMessage) = 0;
};

class VideoAdPort {
public:
    virtual ~VideoAdPort() = default;
    /// Once, before the first load. Nothing on success, else the failure's text.
    virtual std::optional<std::string> Setup(const std::string& appId, const std::string& appName, bool logging) = 0;
    /// Starts loading one video; the listener hears later. Nothing when the load started, else why not.
    virtual std::optional<std::string> Load(const RewardAdUnit& unit,
                                            std::shared_ptr<RewardVideoAdListener> listener) = 0;
    /// Plays the loaded video; the listener hears later. Nothing when it started, else why not.
    virtual std::optional<std::string> Show(std::shared_ptr<RewardAdInteractionListener> listener) = 0;
};

}  // namespace services
