// The port's tutorial on the first visit: an introduction, then one page for each control it lifts above
// its dimming (load, speed, count, boost), each step moving on when the player taps the lifted control.
// Finishing it marks the save, after which the port pays time away and starts with the menu.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/widgets.h"

namespace idleport {

/// One page: a few words and, on the introduction, a button that moves on.
class GuidHookPage : public engine::Panel {
public:
    GuidHookPage(engine::Node* parent, std::string name, std::string textKey, bool withButton);

    engine::Label txWords{this, "txWords"};
    engine::Button btnNext{this, "btnNext", false};
};

class Guid_Hook : public engine::Panel {
public:
    explicit Guid_Hook(engine::Node* parent);
    ~Guid_Hook() override;

    /// The tutorial of the current menu, or null.
    static Guid_Hook* instance();
    /// The tutorial step, when there is a tutorial (the boost offer calls it too).
    static void CheckContinueIfAny();

    /// The scene's switches: without the tutorial the save counts it as done; the replay switch undoes
    /// it. The port applies them before it reads the save's mark.
    void ApplySwitches();
    void BeginGuid();
    void CheckContinue();
    void GuidNextEvent();
    void CloseIntrduce();

    /// Lifts the controls of the steps, in order; each target may be several nodes.
    void SetTargets(std::vector<std::vector<engine::Node*>> targets);
    /// The dimming over everything but the lifted nodes; it lives on the top layer.
    engine::Panel& Dimming() { return m_dimming; }
    bool Running() const { return m_dimming.IsActiveSelf(); }

    std::vector<GuidHookPage*> guid_list;
    bool TestGuid = false;
    bool OpenGuid = true;
    std::int32_t ignoreCount = 0;
    std::int32_t stepNum = 0;

private:
    void Lift(std::size_t target, bool lifted);
    void HideAllPages();

    GuidHookPage m_intro;
    GuidHookPage m_load;
    GuidHookPage m_speed;
    GuidHookPage m_count;
    GuidHookPage m_boost;
    std::vector<std::vector<engine::Node*>> target_list;
    engine::Panel m_dimming;
};

}  // namespace idleport
