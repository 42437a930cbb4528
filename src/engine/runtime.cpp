/*
 * Drives the game one frame at a time and holds the state that nodes, scenes, routines and tweens
 * reach through g_current. A frame measures and scales its length, starts newly shown nodes, runs
 * fixed steps and updates, advances scenes, routines and tweens, then destroys parked objects and
 * lets a scene switch. Nodes enter its lists through NodeShown, WantUpdates and WantFixedUpdates.
 * Input calls test whether the node can be reached, end an edit in another field, then run the
 * node's handler. Guard turns what a handler throws into a recorded failure, so the frame carries
 * on.
 */
#include "engine/runtime.h"

#include <algorithm>
#include <stdexcept>

#include "engine/clip.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/ports/local.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/tap_reach.h"
#include "engine/tween.h"
#include "engine/widgets.h"

namespace engine {
namespace {

Runtime* g_current = nullptr;
constexpr std::size_t kMaxKeptFailures = 1000;
constexpr int kMaxFixedStepsPerFrame = 20;

std::uint64_t SeedFromClock(const Clock& clock) {
    return static_cast<std::uint64_t>(clock.Now().time_since_epoch().count()) ^ 0x5eedu;
}

// Gives the ports listed here a local default, so the rest of the engine can call them without
// null checks. The files port gets none; the constructor refuses to go on without it.
void FillMissingPorts(Ports& ports) {
    if (!ports.prefs) ports.prefs = MakeMemoryStore();
    if (!ports.sound) ports.sound = MakeSilentSound();
    if (!ports.http) ports.http = MakeOfflineHttp();
    if (!ports.tcp) ports.tcp = MakeOfflineTcp();
    if (!ports.reachability) ports.reachability = MakeLocalReachability();
    if (!ports.capture) ports.capture = MakeNoCapture();
    if (!ports.urls) ports.urls = MakeNoUrlOpener();
    if (!ports.permissions) ports.permissions = MakeGrantingPermissions();
    if (!ports.awake) ports.awake = MakeLocalScreenAwake();
}

/// A root node owned by the runtime: the top layer that outlives scenes.
class TopLayer final : public Node {
public:
    TopLayer() : Node(nullptr, "Top") {}
};

}  // namespace

// The clock is declared before both generators, so it exists when they seed themselves from it. A
// non-zero seed makes both sequences repeatable, and the multiplier keeps the motion sequence
// apart from the rules' one.
Runtime::Runtime(Config config)
    : m_clock(config.clock ? std::move(config.clock) : std::make_unique<SystemClock>()),
      m_ports(std::move(config.ports)),
      m_random(config.seed ? config.seed : SeedFromClock(*m_clock)),
      m_motionRandom((config.seed ? config.seed : SeedFromClock(*m_clock)) * 0x9e3779b97f4a7c15ULL + 1),
      m_strict(config.strict) {
    // Both checks come before g_current is set: the destructor does not run for a constructor that
    // throws, so a pointer set earlier would be left dangling.
    if (g_current) throw std::logic_error("a second runtime in one process");
    if (!m_ports.files) throw std::logic_error("a runtime needs its files");
    FillMissingPorts(m_ports);
    g_current = this;
    m_lastMonotonic = m_clock->Monotonic();
    m_scheduler = std::make_unique<Scheduler>(*this);
    m_tweens = std::make_unique<Tweens>();
    m_clips = std::make_unique<ClipLibrary>();
    m_scenes = std::make_unique<SceneManager>();
    m_top = std::make_unique<TopLayer>();
    // m_top is already set here, so AttachRoot appends it, and later roots are inserted in front
    // of it.
    AttachRoot(*m_top);
}

Runtime::~Runtime() {
    // Scenes go first, while the scheduler, singletons and tweens that their destructors may reach
    // still exist. Unload itself needs Current(), which is why g_current is cleared last.
    m_scenes->Unload();
    m_top.reset();
    while (!m_graveyard.empty()) {
        auto dead = std::move(m_graveyard);
        dead.clear();
    }
    m_scheduler.reset();
    // The entry leaves the list before its object dies, so a destructor that looks itself up does
    // not find a half-destroyed object. Looping until empty also catches a singleton made during
    // teardown.
    while (!m_singles.empty()) {
        auto newest = std::move(m_singles.back().second);
        m_singles.pop_back();
        newest.reset();
    }
    m_tweens.reset();
    m_scenes.reset();
    m_clips.reset();
    g_current = nullptr;
}

Runtime& Runtime::Current() {
    if (!g_current) throw std::logic_error("no runtime");
    return *g_current;
}

bool Runtime::Exists() { return g_current != nullptr; }

void Runtime::Frame() {
    if (m_paused) return;
    const double now = m_clock->Monotonic();
    double length = std::clamp(now - m_lastMonotonic, 0.0, kMaxFrameSeconds);
    // The first frame has no predecessor and counts as 0. After a resume at most one fixed step
    // counts: a 10 s pause is first clamped to 1/3 s, then cut to 0.02 s.
    if (m_resumed || m_frameCount == 0) length = m_frameCount == 0 ? 0.0 : std::min(length, kFixedStep);
    m_resumed = false;
    m_lastMonotonic = now;
    ++m_frameCount;
    m_unscaledTime += length;
    m_deltaTime = length * m_timeScale;
    m_time += m_deltaTime;

    StartNewNodes();
    RunFixedSteps();
    Guard("network", [this] { m_ports.http->Poll(); });
    RunUpdates();
    m_scenes->Update();
    m_scheduler->ResumeDue();
    m_tweens->Update(m_deltaTime);
    m_scheduler->ResumeEndOfFrame();
    EndFrame();
}

void Runtime::StartNewNodes() {
    // The list is moved out because OnStart may show further nodes, which append to m_toStart;
    // those start next frame.
    auto starting = std::move(m_toStart);
    m_toStart.clear();
    for (auto& ref : starting) {
        Node* node = ref.get();
        if (!node || node->m_started || !node->IsShown()) {
            if (node && !node->m_started) m_toStart.push_back(ref);  // it starts when it is next shown
            continue;
        }
        // Set before the call, so an OnStart that throws is not tried again, and a second entry
        // for the same node is skipped.
        node->m_started = true;
        Guard(node->Path(), [node] { node->OnStart(); });
    }
    // A hidden node waits for NodeShown again, not in this list.
    std::erase_if(m_toStart, [](const Ref<Node>& ref) { return !ref || !ref->IsShown(); });
}

// Turns variable frame lengths into steps of 0.02 s and carries the rest over. A scaled frame of
// 0.05 s with nothing carried runs two steps and leaves 0.01 s.
void Runtime::RunFixedSteps() {
    m_fixedAccumulator += m_deltaTime;
    for (int step = 0; m_fixedAccumulator >= kFixedStep && step < kMaxFixedStepsPerFrame; ++step) {
        m_fixedAccumulator -= kFixedStep;
        // Indexing with a fresh size check survives a handler that adds nodes and so reallocates
        // the vector. Destroyed nodes become null in place and are erased after the steps.
        for (std::size_t i = 0; i < m_fixedUpdating.size(); ++i) {
            Node* node = m_fixedUpdating[i];
            if (node && node->IsShown()) Guard(node->Path(), [node] { node->OnFixedUpdate(); });
        }
    }
    // Reached when the step cap cut the loop short. At time scale 2 a 1/3 s frame asks for about
    // 33 steps; 20 run and the backlog is dropped, so it cannot pile up over later frames.
    if (m_fixedAccumulator >= kFixedStep) m_fixedAccumulator = 0;
    std::erase(m_fixedUpdating, nullptr);
}

void Runtime::RunUpdates() {
    for (std::size_t i = 0; i < m_updating.size(); ++i) {
        Node* node = m_updating[i];
        if (node && node->IsShown()) {
            // Caught here rather than through Guard, so the node's path is built only when an
            // update fails, not for each node in each frame.
            try {
                node->OnUpdate(m_deltaTime);
            } catch (const std::exception& error) {
                ReportFailure(node->Path() + " update: " + error.what());
            }
        }
    }
    std::erase(m_updating, nullptr);
}

void Runtime::EndFrame() {
    // Destructors may call DestroyLater themselves. Moving the batch out keeps such a call from
    // changing the vector being cleared, and the loop runs until no new objects arrive.
    while (!m_graveyard.empty()) {
        auto dead = std::move(m_graveyard);
        m_graveyard.clear();
        dead.clear();
    }
    // The switch comes after the parked objects are gone, so those belonging to the old scene die
    // before it does.
    m_scenes->EndOfFrame();
}

void Runtime::Pause() {
    if (m_paused) return;
    m_paused = true;
    m_ports.sound->PauseAll(true);
    Guard("pause", [this] { onPause(true); });
}

void Runtime::Resume() {
    // Quitting is final: once Quit has run, frames stay stopped.
    if (!m_paused || m_quitting) return;
    m_paused = false;
    m_resumed = true;
    m_ports.sound->PauseAll(false);
    Guard("resume", [this] { onPause(false); });
}

void Runtime::Quit() {
    if (m_quitting) return;
    // Does nothing if already paused, so onPause(true) is not fired twice before onQuit.
    Pause();
    m_quitting = true;
    Guard("quit", [this] { onQuit(); });
}

void* Runtime::FindSingle(std::type_index type) {
    for (auto& [key, object] : m_singles)
        if (key == type) return object.get();
    return nullptr;
}

void Runtime::AddSingle(std::type_index type, std::shared_ptr<void> object) {
    // Single() adds an object after its constructor returns. If A's constructor asks for B, B is
    // listed first, and teardown from the back destroys A before B.
    m_singles.emplace_back(type, std::move(object));
}

void Runtime::DestroyLater(std::unique_ptr<Object> object) {
    if (object) m_graveyard.push_back(std::move(object));
}

std::vector<Node*> Runtime::Roots() const { return m_roots; }

void Runtime::AttachRoot(Node& root) {
    if (root.m_parent || root.m_rootRuntime == this) return;
    root.m_rootRuntime = this;
    // The top layer always draws last.
    if (m_top && &root != m_top.get()) {
        m_roots.insert(std::find(m_roots.begin(), m_roots.end(), m_top.get()), &root);
    } else {
        m_roots.push_back(&root);
    }
    root.RefreshShown();
}

void Runtime::DetachRoot(Node& root) {
    if (root.m_rootRuntime != this) return;
    root.m_rootRuntime = nullptr;
    std::erase(m_roots, &root);
    root.RefreshShown();
}

void Runtime::NodeShown(Node& node) {
    if (!node.m_started) m_toStart.emplace_back(&node);
}

void Runtime::NodeDestroyed(Node& node) {
    // Nulls the entry instead of erasing it, because the node may die inside the loop that walks
    // this list, and erasing would shift the next node past the index.
    if (node.m_wantsUpdates) std::replace(m_updating.begin(), m_updating.end(), &node, static_cast<Node*>(nullptr));
    if (node.m_wantsFixedUpdates)
        std::replace(m_fixedUpdating.begin(), m_fixedUpdating.end(), &node, static_cast<Node*>(nullptr));
}

void Runtime::WantUpdates(Node& node) { m_updating.push_back(&node); }
void Runtime::WantFixedUpdates(Node& node) { m_fixedUpdating.push_back(&node); }

bool Runtime::IsCoveredByModal(const Node& node) const { return engine::IsCoveredByModal(*this, node); }

// One non-interactable ancestor is enough to refuse the tap. While scene taps are held, the top
// layer and its descendants still pass this part of the test.
bool Runtime::CanTap(const Node& node) const {
    if (!node.IsShown() || m_paused) return false;
    if (m_sceneTapsHeld && &node != m_top.get() && !node.IsDescendantOf(*m_top)) return false;
    for (const Node* n = &node; n; n = n->Parent())
        if (!n->IsInteractable()) return false;
    return !IsCoveredByModal(node);
}

bool Runtime::Tap(Node& node) {
    if (!CanTap(node)) return false;
    // Ending the other edit runs handlers that may destroy, hide or cover this node, so it is held
    // by a Ref and tested again before OnTap. TapLink and Drag follow the same pattern.
    const Ref<Node> target(&node);
    if (m_focused && m_focused.get() != &node) EndEdit();
    if (!target || !CanTap(*target)) return false;
    Guard(target->Path(), [&target] { target->OnTap(); });
    if (auto* field = dynamic_cast<InputField*>(target.get()); field && field->IsFocused()) m_focused = field;
    // True means the tap was delivered, even if its handler threw, since Guard absorbs that.
    return true;
}

bool Runtime::TapLink(Label& label, const std::string& target) {
    if (!CanTap(label)) return false;
    const Ref<Label> reached(&label);
    if (m_focused) EndEdit();
    if (!reached || !CanTap(*reached)) return false;
    Guard(reached->Path(), [&reached, &target] { reached->onLink(target); });
    return true;
}

bool Runtime::Drag(Slider& slider, float value) {
    if (!CanTap(slider)) return false;
    const Ref<Slider> target(&slider);
    if (m_focused) EndEdit();
    if (!target || !CanTap(*target)) return false;
    Guard(target->Path(), [&target, value] { target->SetValue(value); });
    return true;
}

bool Runtime::Type(InputField& field, const std::string& text, bool submit) {
    // A field that already has the focus is typed into directly; another must first accept a tap.
    if (m_focused.get() != &field && !Tap(field)) return false;
    const Ref<InputField> target(&field);
    if (!target) return false;
    Guard(target->Path(), [&target, &text] { target->Type(text); });
    if (submit && target) EndEdit();
    return true;
}

void Runtime::EndEdit() {
    const Ref<InputField> field = m_focused;
    // Cleared before the field's handlers run, so a tap or EndEdit made from them does not end the
    // same edit twice.
    m_focused.reset();
    if (field) Guard(field->Path(), [&field] { field->EndEdit(); });
}

void Runtime::Guard(const std::string& where, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ReportFailure(where + ": " + error.what());
    } catch (...) {
        ReportFailure(where + ": unknown failure");
    }
}

void Runtime::ReportFailure(std::string what) {
    Log().error("{}", what);
    // Keeps the first 1000 failures, so one that repeats every frame cannot grow memory without
    // limit; later ones are still logged.
    if (m_failures.size() < kMaxKeptFailures) m_failures.push_back(Failure{std::move(what)});
}

}  // namespace engine
