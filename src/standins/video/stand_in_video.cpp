/*
 * Plays the part of a video network with two routines and a queue of planned faults. Load starts
 * Answer, which marks a video as ready; Show uses that up and starts Play, which counts down and
 * reports to the listener. An empty result from Load or Show means only that the request was
 * accepted, and later outcomes go to the listener. Every ending after the screen appears goes
 * through Hide, which frees the object for the next show.
 */
#include "standins/video/stand_in_video.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/text.h"
#include "foundation/language/multi_language_ctrl.h"

namespace standins {

namespace {

constexpr int kErrorCode = 40001;

}  // namespace

StandInVideoScreen::StandInVideoScreen(engine::Node* parent) : engine::Panel(parent, "StandInVideo", false) {
    SetLayer(kLayer);
    SetModal(true);
    Set("view", std::string("StandInVideo"));
    txMark.SetText(Util::ToLanguageText("tx_standin_videoMark"));
    btnSkip.Set("text", Util::ToLanguageText("tx_standin_videoSkip"));
    btnClose.Set("text", Util::ToLanguageText("tx_standin_videoClose"));
}

StandInVideo::StandInVideo() = default;

StandInVideo::~StandInVideo() = default;

std::optional<std::string> StandInVideo::Setup(const std::string&, const std::string&, bool) { return std::nullopt; }

// Only the front of the queue is compared, so a fault of another kind holds back those behind it.
// With LoadError then ShowRefused queued, a show takes neither until a load has used up the first.
bool StandInVideo::TakeFault(Fault fault) {
    if (m_faults.empty() || m_faults.front() != fault) return false;
    m_faults.pop_front();
    return true;
}

std::optional<std::string> StandInVideo::Load(const services::RewardAdUnit&,
                                              std::shared_ptr<services::RewardVideoAdListener> listener) {
    // Refused loads count too.
    ++m_loads;
    if (TakeFault(Fault::LoadRefused)) return "the stand-in refuses this load";
    const bool fails = TakeFault(Fault::LoadError);
    engine::Runtime::Current().Routines().Start(*this, Answer(std::move(listener), fails), "stand-in load");
    return std::nullopt;
}

engine::Routine StandInVideo::Answer(std::shared_ptr<services::RewardVideoAdListener> listener, bool fails) {
    co_await engine::Seconds{kLoadSeconds};
    if (fails) {
        listener->OnError(kErrorCode, "stand-in load failed");
        co_return;
    }
    m_loaded = true;
    listener->OnRewardVideoAdLoad();
    listener->OnRewardVideoAdCached();
}

std::optional<std::string> StandInVideo::Show(std::shared_ptr<services::RewardAdInteractionListener> listener) {
    if (!m_loaded || m_playing) return "no stand-in video is ready";
    if (TakeFault(Fault::ShowRefused)) return "the stand-in refuses this show";
    // These faults are taken now but acted on in Play, since the show itself is accepted.
    std::optional<Fault> fault;
    for (const Fault late : {Fault::RenderFails, Fault::PlayFails, Fault::RewardRefused})
        if (TakeFault(late)) fault = late;
    // One load is good for one show; the next show needs another load.
    m_loaded = false;
    // Kept so that the buttons can reach the listener; while it is set, Show refuses a second
    // video.
    m_playing = listener;
    if (!m_screen) {
        m_screen = std::make_unique<StandInVideoScreen>(&engine::Runtime::Current().Top());
        m_screen->btnSkip.onClick.Add([this] { Skip(); });
        m_screen->btnClose.onClick.Add([this] { Close(); });
    }
    m_play = engine::Runtime::Current().Routines().Start(*this, Play(std::move(listener), fault), "stand-in video");
    return std::nullopt;
}

engine::Routine StandInVideo::Play(std::shared_ptr<services::RewardAdInteractionListener> listener,
                                   std::optional<Fault> fault) {
    // Lets Show return before the listener hears anything.
    co_await engine::NextFrame{};
    if (fault == Fault::RenderFails) {
        // Released before the listener is told, so the failed video no longer counts as playing.
        m_playing.reset();
        listener->OnViewRenderFail(kErrorCode, "stand-in cannot draw");
        co_return;
    }
    m_screen->btnSkip.SetActive(true);
    m_screen->btnClose.SetActive(false);
    m_screen->SetAsLastSibling();
    m_screen->SetActive(true);
    listener->OnAdShow();
    // With three seconds the label reads 3, 2, 1, each for one second.
    for (int left = kPlaySeconds; left > 0; --left) {
        m_screen->txCountdown.SetText(
            engine::Format(Util::ToLanguageText("tx_standin_videoCountdown"), {std::to_string(left)}));
        co_await engine::Seconds{1.0};
        // Breaks off after the last second, before completion or reward is reported.
        if (fault == Fault::PlayFails && left == 1) {
            Hide();
            listener->OnVideoError(kErrorCode, "stand-in broke off");
            co_return;
        }
    }
    // From here the video can only be closed, and it counts as playing until then.
    m_screen->btnSkip.SetActive(false);
    m_screen->txCountdown.SetText(Util::ToLanguageText("tx_standin_videoDone"));
    listener->OnVideoComplete();
    listener->OnRewardVerify(fault != Fault::RewardRefused, std::string("金币"));
    m_screen->btnClose.SetActive(true);
}

void StandInVideo::Skip() {
    // Hide drops the member, so this copy keeps the listener for the calls below.
    auto listener = m_playing;
    // Stopped first, so that no completion or reward follows a skip.
    if (m_play) engine::Runtime::Current().Routines().Stop(m_play);
    Hide();
    if (!listener) return;
    listener->OnSkippedVideo();
    listener->OnAdClose();
}

void StandInVideo::Close() {
    auto listener = m_playing;
    Hide();
    if (listener) listener->OnAdClose();
}

// The screen is hidden but not destroyed, and the next show reuses it with its buttons already
// connected.
void StandInVideo::Hide() {
    m_play = 0;
    m_playing.reset();
    if (m_screen) m_screen->SetActive(false);
}

}  // namespace standins
