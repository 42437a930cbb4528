// The ships on the sea. The ship-count level is the number of ships; at most ten sail, and beyond the
// third a new ship may join one that sails already, which then stands for several (twenty at most).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/spline.h"

namespace idleport {

class HookCtrl;
class HookShip;
class HookPortCtrl;

class HookShipCtrl : public engine::Object {
public:
    HookShipCtrl();
    ~HookShipCtrl() override;

    /// On the first call or a full reset: empties the sea, then launches the ships one a frame.
    void Init(HookCtrl& hookCtrl, bool doClear);
    void AddMoreShip(std::int32_t extraCount);
    void ShowOrHide(bool ifShow);
    /// Every ship's frame.
    void Advance(double deltaTime);
    /// Pays one trip of `line_distance` for `count` ships; a tip rises there while the screen shows.
    double DoShipIncome(std::int32_t line_distance, std::int32_t count, engine::Point2 position);

    const std::vector<std::unique_ptr<HookShip>>& Ships() const { return ship_list; }
    /// The ship's picture for the number of ships it stands for.
    const std::string& SpriteFor(std::int32_t realCount) const;

    HookCtrl& Owner() { return *m_ctrl; }
    HookPortCtrl& Ports();

    std::int32_t maxShipCount = 10;
    std::int32_t maxRealShiplevel = 20;
    /// Pictures by the number of ships one ship stands for; the last serves for all above.
    std::array<std::string, 4> sprite_list{"scenes/ship_1", "scenes/ship_2", "scenes/ship_3", "scenes/ship_4"};
    bool isInit = false;

private:
    engine::Routine LaunchAll(std::int32_t count);
    void SpawnOneShip();

    HookCtrl* m_ctrl = nullptr;
    std::vector<std::unique_ptr<HookShip>> ship_list;
    std::uint64_t m_launch = 0;
    bool m_shown = false;
};

}  // namespace idleport
