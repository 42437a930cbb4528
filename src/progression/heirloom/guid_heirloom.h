// The two heirloom guides. The first points at the menu's heirloom button right after heirlooms unlock;
// the second walks a player who owns no heirloom yet through the first silver box and the first equip.
// A step lifts its target above a dimming and advances when the target is tapped; the advance is taken
// off the target again at once, so it never stays on a real button.
#pragma once

#include "engine/routine.h"
#include "engine/widgets.h"
#include "foundation/widgets/hole_mask.h"

namespace core {
class MainCtrl;
}

namespace progression {

enum class Guid_Heirloom_Step {
    None = 0,
    Step1 = 1,
    Step2 = 2,
    Step3 = 3,
    Step3_1 = 4,
    Step4 = 5,
    Step5 = 6,
    Step6 = 7,
    Step7 = 8
};

/// What the guides share: a dimming with a hole over the one lifted target, and a text box.
class GuideSpotlight : public engine::Panel {
public:
    GuideSpotlight(engine::Node* parent, std::string name);
    ~GuideSpotlight() override;

    /// Lifts the target and has its tap advance; the text box shows `text` (hidden when empty).
    void Point(engine::Button& target, const std::string& text, std::function<void()> advance);
    void Release();

    HoleMask mask{this, "mask"};
    engine::Panel bgTx{this, "bgTx"};
    engine::Label txStep{&bgTx, "txStep"};

private:
    engine::Ref<engine::Button> m_target;
};

class Guid_Heirloom_Before : public engine::Panel {
public:
    Guid_Heirloom_Before(engine::Node* parent, core::MainCtrl& menu);

    void ActGuid();

    Guid_Heirloom_Step curStep = Guid_Heirloom_Step::Step1;
    GuideSpotlight spot{this, "spot"};

private:
    core::MainCtrl& m_menu;
};

class Guid_Heirloom : public engine::Panel {
public:
    Guid_Heirloom(engine::Node* parent, core::MainCtrl& menu);

    void ActGuid();
    void IncreaseStep();
    /// The box reveal has closed.
    void OnRevealClosed();

    bool tag_enable = false;
    Guid_Heirloom_Step curStep = Guid_Heirloom_Step::Step1;
    GuideSpotlight spot{this, "spot"};
    /// A talk box: words and a button that goes on.
    engine::Panel objTalk{this, "objTalk", false};
    engine::Label txTalk{&objTalk, "txTalk"};
    engine::Button btnTalk{&objTalk, "btnTalk"};

private:
    void ShowTalk(const std::string& words);
    void End();
    static std::string StepText(Guid_Heirloom_Step step);
    engine::Routine DelayedStep5();

    core::MainCtrl& m_menu;
};

}  // namespace progression
