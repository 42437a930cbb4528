// The rewarded videos of this build: no advertising network, but a picture of our own that says it is a
// stand-in, counts three seconds down and can be skipped. A load is ready a moment later; a video that
// was watched to the end is rewarded and then closed by the player. Nothing is ever reported from inside
// the call that asked for it. A test can make the next loads or shows fail in each of the SDK's ways.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/routine.h"
#include "engine/widgets.h"
#include "services/ads/video_ad_port.h"

namespace standins {

/// The screen of a playing stand-in video, on the top layer above everything.
class StandInVideoScreen : public engine::Panel {
public:
    static constexpr int kLayer = 400;
    explicit StandInVideoScreen(engine::Node* parent);

    engine::Label txMark{this, "txMark"};
    engine::Label txCountdown{this, "txCountdown"};
    engine::Button btnSkip{this, "btnSkip"};
    engine::Button btnClose{this, "btnClose", false};
};

class StandInVideo final : public services::VideoAdPort, public engine::Object {
public:
    static constexpr double kLoadSeconds = 0.5;
    static constexpr int kPlaySeconds = 3;

    /// The ways a load or a show can go wrong, as the SDK reports them.
    enum class Fault {
        LoadRefused,    ///< the load cannot start
        LoadError,      ///< the load answers with an error
        ShowRefused,    ///< the show cannot start
        RenderFails,    ///< the video cannot be drawn
        PlayFails,      ///< the video breaks off while playing
        RewardRefused,  ///< the video ends but its reward is not verified
    };

    StandInVideo();
    ~StandInVideo() override;

    std::optional<std::string> Setup(const std::string& appId, const std::string& appName, bool logging) override;
    std::optional<std::string> Load(const services::RewardAdUnit& unit,
                                    std::shared_ptr<services::RewardVideoAdListener> listener) override;
    std::optional<std::string> Show(std::shared_ptr<services::RewardAdInteractionListener> listener) override;

    /// The next load or show goes wrong this way; faults are used in the order given.
    void FailNext(Fault fault) { m_faults.push_back(fault); }

    /// The screen while a video plays, or null.
    StandInVideoScreen* Screen() const { return m_screen.get(); }
    int Loads() const { return m_loads; }

private:
    bool TakeFault(Fault fault);
    engine::Routine Answer(std::shared_ptr<services::RewardVideoAdListener> listener, bool fails);
    engine::Routine Play(std::shared_ptr<services::RewardAdInteractionListener> listener, std::optional<Fault> fault);
    void Skip();
    void Close();
    void Hide();

    std::deque<Fault> m_faults;
    std::unique_ptr<StandInVideoScreen> m_screen;
    std::shared_ptr<services::RewardAdInteractionListener> m_playing;
    engine::Scheduler::Id m_play = 0;
    int m_loads = 0;
    bool m_loaded = false;
};

}  // namespace standins
