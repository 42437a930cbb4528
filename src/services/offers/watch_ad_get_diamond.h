// A diamond video offer of the menu (the menu has two): twelve a day, each paying the amount of its turn,
// with a cooldown kept in the preference store across starts.
#pragma once

#include "engine/routine.h"
#include "engine/widgets.h"

namespace services {

class WatchADGetDiamond : public engine::Panel {
public:
    WatchADGetDiamond(engine::Node* parent, std::string name);

    void CheckCD();
    void WatchAD();
    void UpdateUI();

    void OnShown() override { CheckCD(); }
    void OnHidden() override;

    engine::Button btn{this, "btn"};
    engine::Label txContent{&btn, "txContent"};
    engine::Label txCD{&btn, "txCD", false};
    engine::Label txSurplus{this, "txSurplus"};
    /// The running countdown, 0 when none runs.
    engine::Scheduler::Id c = 0;

private:
    engine::Routine CalCDSurplus();
    void SetUsable(bool usable);
};

}  // namespace services
