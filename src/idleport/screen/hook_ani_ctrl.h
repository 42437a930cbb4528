// The income tips that rise from a ship as it pays, while the port screen shows. Arrivals queue; every
// 0.2 s the oldest of at most four waiting starts as a tip, and a finished tip waits in a pool.
#pragma once

#include <deque>
#include <string>

#include "engine/clip.h"
#include "engine/routine.h"
#include "engine/spline.h"
#include "engine/widgets.h"

namespace idleport {

/// A plain record of one tip waiting: where, in map units, and how much.
struct SpawnIncomeTip {
    engine::Point2 pos;
    double income = 0;
};

class HookGetIncome : public engine::Panel {
public:
    explicit HookGetIncome(engine::Node* list);

    engine::Label income_text{this, "income_text"};
    engine::Animator m_Animator{this, "m_Animator"};
    bool state = false;

    void Init(const SpawnIncomeTip& tip);
    /// Back into the pool.
    void PlayEnd();
};

class HookAniCtrl : public engine::Panel {
public:
    static constexpr const char* kClip = "HookIncomeItem";
    static constexpr std::size_t kMostWaiting = 4;

    explicit HookAniCtrl(engine::Node* parent);

    /// Queues a tip; the screen shows it when its turn comes.
    static void SpawnIncome(engine::Point2 position, double income);
    static void SpawnIncome(double x, double y, double z, double income);
    static std::deque<SpawnIncomeTip>& needSpawn();

    void ShowAni();
    void HideAni();
    /// One turn of the tip routine.
    void SpawnNext();

    engine::List<HookGetIncome> tips{this, "tips"};

private:
    engine::Routine Run();
};

}  // namespace idleport
