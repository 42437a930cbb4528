// The menu's first loading bar, which runs while the tables load, and the age-rating tip.
#pragma once

#include <optional>
#include <string>

#include "engine/routine.h"
#include "engine/widgets.h"

struct LoadFailure;

namespace core {

class MainLoading : public engine::Panel {
public:
    explicit MainLoading(engine::Node* parent);

    /// Shows the bar and starts the table loader, unless the tables are loaded already.
    void LoadData();
    /// The loader has finished: menu music, the announcement check and the menu's init steps.
    void LoadOver();
    /// The bar runs to 100 and hides.
    void InitOver() { targetProgress = kFinished; }
    void AgeTipEvent() { ageTipPanel.SetActive(true); }
    /// The loader stopped: the bar stays and says which table and why.
    void ShowFailure(const LoadFailure& failure);
    /// The version check of the announcement, once the tables are loaded.
    void CheckAnnounment();

    engine::Panel bar{this, "bar", false};
    engine::Slider sd{&bar, "sd"};
    engine::Label txProcess{&bar, "txProcess"};
    engine::Label txFailure{&bar, "txFailure", false};
    engine::Button btnAgeTip{this, "btnAgeTip"};
    engine::Panel ageTipPanel{this, "ageTipPanel", false};
    engine::Label txAgeTip{&ageTipPanel, "txAgeTip"};
    engine::Button btnCloseAgeTip{&ageTipPanel, "btnCloseAgeTip"};
    int currentProgress = 0;
    int targetProgress = kHeld;

    static constexpr int kHeld = 95;
    static constexpr int kFinished = 100;
    static constexpr int kStep = 2;

private:
    engine::Routine LoadProgress();
    engine::Routine LoadTables();
};

}  // namespace core
