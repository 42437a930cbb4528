// The wheel of the minutes-of-income offer. The offer draws the result and hands it over; the wheel spins
// three full turns and on into that result's sector, lights it, and half a second later calls back.
// It decides nothing: the sectors' sizes on the picture are not the odds of the draw.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "engine/routine.h"
#include "engine/widgets.h"

namespace idleport {

/// The wheel's results, named by the minutes of income each stands for.
enum class Rt_Result { x20 = 0, x30 = 1, x60 = 2, x120 = 3 };

/// The stop angles of a result's sector, in degrees: from included, to excluded.
struct SectorAngles {
    int from;
    int to;
};
SectorAngles AnglesOf(Rt_Result result);

/// One sector picture, plain or lit.
class RotaryItem : public engine::Image {
public:
    RotaryItem(engine::Node* parent, std::string name, Rt_Result tag, std::string normal, std::string high);

    void Normal();
    void Choose();

    Rt_Result Tag;
    std::string normal_Sp;
    std::string hight_Sp;
};

class TheLuckyRoller : public engine::Panel {
public:
    static constexpr double kSpinSeconds = 4;
    static constexpr double kCallbackDelay = 0.5;
    static constexpr int kFullTurns = 1080;

    explicit TheLuckyRoller(engine::Node* parent, std::string name = "luckyRoller");

    /// Once, when the offer is first set up: the wheel at rest and every sector plain.
    void Init();
    /// Spins to the result, then calls `RewardEvent`.
    void OnRoll(Rt_Result res, std::function<void()> RewardEvent);
    void Reset();
    void SetRotateAngle(Rt_Result res);
    void OnUpdate(double deltaTime) override;

    /// The wheel's picture, turned by `rotation`.
    engine::Image rotaryTable{this, "rotaryTable"};
    std::array<RotaryItem, 4> item_List;
    std::map<Rt_Result, RotaryItem*> item_Dic;
    float angle = 720;
    bool tag_startRotate = false;
    float number = 0;

private:
    engine::Routine CallBack(std::function<void()> RewardEvent);
    void Turn();
};

}  // namespace idleport
