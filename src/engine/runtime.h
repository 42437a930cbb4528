// One runtime owns the scenes, routines, ports and every process-long singleton. Destroying it and
// making another is a restart: that is how a test checks what was saved.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "engine/callback_list.h"
#include "engine/clock.h"
#include "engine/object.h"
#include "engine/ports/ports.h"
#include "engine/random.h"

namespace engine {

class Node;
class InputField;
class Label;
class Slider;
class Scheduler;
class SceneManager;
class Tweens;
class ClipLibrary;

/// What the runtime reports when something that must never happen happens: a failure in a handler,
/// a missing text, picture or sound. A window logs it; a test fails on it.
struct Failure {
    std::string what;
};

class Runtime {
public:
    struct Config {
        std::unique_ptr<Clock> clock;
        Ports ports;
        std::uint64_t seed = 0;  ///< 0: taken from the clock
        /// Tests and the automatic player set this: every failure is kept for them to read.
        bool strict = false;
    };

    explicit Runtime(Config config);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The runtime of this process. There is one at a time.
    static Runtime& Current();
    static bool Exists();

    // --- Frames -------------------------------------------------------------------------------------
    /// Runs one frame whose length is the time since the last one, read from the clock (at most
    /// kMaxFrameSeconds of it counts, as a long stall would otherwise jump the game ahead).
    void Frame();
    static constexpr double kFixedStep = 0.02;
    static constexpr double kMaxFrameSeconds = 1.0 / 3.0;

    /// Scaled game time since start, the current frame's length, and the frame number.
    double Time() const { return m_time; }
    double UnscaledTime() const { return m_unscaledTime; }
    double DeltaTime() const { return m_deltaTime; }
    std::int64_t FrameCount() const { return m_frameCount; }
    /// Game time runs this much faster than the clock (1 by default).
    void SetTimeScale(double scale) { m_timeScale = scale; }
    double TimeScale() const { return m_timeScale; }

    Clock& GetClock() const { return *m_clock; }
    WallTime Now() const { return m_clock->Now(); }

    // --- Pause and quit -----------------------------------------------------------------------------
    /// A minimised window or a suspended machine, not lost focus. One pause pairs with one resume;
    /// frames stop meanwhile and no long frame follows.
    void Pause();
    void Resume();
    bool IsPaused() const { return m_paused; }
    /// Fired with true on pause and false on resume.
    CallbackList<bool> onPause;
    /// The window was closed or the process told to stop: pause, then let waiting saves finish.
    void Quit();
    bool IsQuitting() const { return m_quitting; }
    CallbackList<> onQuit;

    // --- Process-long singletons ----------------------------------------------------------------------
    /// The one T of this runtime, made on first use and destroyed with the runtime, newest first.
    template <class T>
    T& Single() {
        if (auto* found = FindSingle(typeid(T))) return *static_cast<T*>(found);
        auto made = std::make_unique<T>();
        T& result = *made;
        AddSingle(typeid(T), std::shared_ptr<void>(made.release(), [](void* p) { delete static_cast<T*>(p); }));
        return result;
    }
    template <class T>
    bool HasSingle() const {
        return const_cast<Runtime*>(this)->FindSingle(typeid(T)) != nullptr;
    }

    // --- Trees, scenes and objects ---------------------------------------------------------------------
    SceneManager& Scenes() { return *m_scenes; }
    /// The top layer that outlives scenes (loading overlay, persistent popups).
    Node& Top() { return *m_top; }
    const Node& Top() const { return *m_top; }
    /// Keeps an object until the end of this frame, then destroys it: handlers often destroy the row,
    /// panel or scene that they belong to.
    void DestroyLater(std::unique_ptr<Object> object);
    /// The roots that are live, in drawing order: the scene's, then the top layer.
    std::vector<Node*> Roots() const;
    void AttachRoot(Node& root);
    void DetachRoot(Node& root);

    Scheduler& Routines() { return *m_scheduler; }
    Tweens& GetTweens() { return *m_tweens; }
    ClipLibrary& Clips() { return *m_clips; }

    Random& Rng() { return m_random; }
    /// Motion and decoration draw from here, so they never shift the rules' sequence.
    Random& MotionRng() { return m_motionRandom; }

    Ports& GetPorts() { return m_ports; }

    // --- Input ---------------------------------------------------------------------------------------
    /// Whether a player could tap this node now: shown, interactable, and not under a modal node.
    bool CanTap(const Node& node) const;
    /// While held, only the top layer takes taps, nothing of the scene: the window draws a scene that
    /// has just loaded a frame later, behind the loading overlay, and a tap before then lands on that.
    void HoldSceneTaps(bool held) { m_sceneTapsHeld = held; }
    bool SceneTapsHeld() const { return m_sceneTapsHeld; }
    /// A tap from the window or a test. It first ends any edit in progress. False if refused.
    bool Tap(Node& node);
    /// A link of a rich label tapped: refused like a tap when a player could not reach the label.
    bool TapLink(Label& label, const std::string& target);
    /// A slider dragged to a value.
    bool Drag(Slider& slider, float value);
    /// Text typed or pasted into a field, which takes the focus. Enter ends the edit when `submit`.
    bool Type(InputField& field, const std::string& text, bool submit = true);
    /// Enter, or the focus lost to nothing.
    void EndEdit();
    InputField* Focused() const { return m_focused.get(); }

    // --- Failures ------------------------------------------------------------------------------------
    /// Runs a handler; a failure in it is reported and ends that call, not the game.
    void Guard(const std::string& where, const std::function<void()>& handler);
    void ReportFailure(std::string what);
    const std::vector<Failure>& Failures() const { return m_failures; }
    void ClearFailures() { m_failures.clear(); }
    bool IsStrict() const { return m_strict; }

    // Node bookkeeping, for Node itself.
    void NodeShown(Node& node);
    void NodeDestroyed(Node& node);
    void WantUpdates(Node& node);
    void WantFixedUpdates(Node& node);

private:
    void* FindSingle(std::type_index type);
    void AddSingle(std::type_index type, std::shared_ptr<void> object);
    void StartNewNodes();
    void RunFixedSteps();
    void RunUpdates();
    void EndFrame();
    bool IsCoveredByModal(const Node& node) const;

    std::unique_ptr<Clock> m_clock;
    Ports m_ports;
    Random m_random;
    Random m_motionRandom;
    bool m_strict;

    double m_lastMonotonic = 0;
    double m_time = 0;
    double m_unscaledTime = 0;
    double m_deltaTime = 0;
    double m_fixedAccumulator = 0;
    double m_timeScale = 1;
    std::int64_t m_frameCount = 0;
    bool m_paused = false;
    bool m_sceneTapsHeld = false;
    bool m_resumed = false;
    bool m_quitting = false;

    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> m_singles;
    std::vector<std::unique_ptr<Object>> m_graveyard;
    std::vector<Node*> m_roots;
    std::vector<Ref<Node>> m_toStart;
    std::vector<Node*> m_updating;
    std::vector<Node*> m_fixedUpdating;
    Ref<InputField> m_focused;
    std::vector<Failure> m_failures;

    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<Tweens> m_tweens;
    std::unique_ptr<ClipLibrary> m_clips;
    std::unique_ptr<SceneManager> m_scenes;
    std::unique_ptr<Node> m_top;
};

inline Runtime& CurrentRuntime() { return Runtime::Current(); }

}  // namespace engine
