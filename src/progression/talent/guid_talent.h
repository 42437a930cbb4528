// The two-step talent guide after the first life: the menu's talent button, then the first talent of
// the first tree. Each step lifts its target above a dimming and advances when the target is tapped.
#pragma once

#include "engine/routine.h"
#include "engine/widgets.h"
#include "foundation/widgets/hole_mask.h"

namespace core {
class MainCtrl;
}

namespace progression {

class TalentShow;

class Guid_Talent : public engine::Panel {
public:
    Guid_Talent(engine::Node* parent, core::MainCtrl& menu, TalentShow& screen);
    ~Guid_Talent() override;

    void ActGuid();
    void IncreaseStep();

    static constexpr const char* kPreference = "talent_guid";

    int curStep = 1;
    engine::Label txStep_LU{this, "txStep_LU"};
    /// The dimming, with its hole over the target.
    HoleMask mask{this, "mask"};

private:
    void Step1();
    void Step2();
    void End();
    /// Lifts the target above the dimming and has its tap advance the guide.
    void UseStep_LU(engine::Button& target);
    void ReleaseTarget();
    engine::Routine Deferred();

    core::MainCtrl& m_menu;
    TalentShow& m_screen;
    engine::Ref<engine::Button> m_target;
};

}  // namespace progression
