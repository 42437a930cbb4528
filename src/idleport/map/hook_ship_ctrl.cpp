/*
 * Keeps the list of ships on the sea, moves them on each Advance and passes their trip income to
 * the port. A launch routine feeds ships one by one through AddMoreShip, which either spawns a
 * ship at a random open harbour or raises the count of one already sailing. Init must come first,
 * since the harbours and the income are reached through the controller it stores, and a harbour
 * must be open before a ship can spawn.
 */
#include "idleport/map/hook_ship_ctrl.h"

#include <algorithm>

#include "engine/runtime.h"
#include "idleport/hook_ctrl.h"
#include "idleport/map/hook_port.h"
#include "idleport/map/hook_ship.h"
#include "idleport/screen/hook_ani_ctrl.h"

namespace idleport {
namespace {

/// Below this many ships on the sea a new ship always sails on its own.
constexpr std::size_t kAlwaysSeparate = 3;
/// A new ship launches when a draw from 0 to 99 exceeds this: 49 chances in 100.
constexpr int kLaunchDraw = 50;

engine::Random& Rules() { return engine::CurrentRuntime().Rng(); }

}  // namespace

// Defined here because the header only forward-declares HookShip, and destroying the list of
// unique pointers needs the complete type.
HookShipCtrl::HookShipCtrl() = default;
HookShipCtrl::~HookShipCtrl() = default;

HookPortCtrl& HookShipCtrl::Ports() { return m_ctrl->m_portCtrl; }

const std::string& HookShipCtrl::SpriteFor(std::int32_t realCount) const {
    // The index is clamped at both ends: a count of 1 or less gives the first picture, 4 the
    // fourth, and 20 the fourth again.
    const auto index = static_cast<std::size_t>(std::max(1, realCount) - 1);
    return sprite_list[std::min(index, sprite_list.size() - 1)];
}

void HookShipCtrl::Init(HookCtrl& hookCtrl, bool doClear) {
    m_ctrl = &hookCtrl;
    if (isInit && !doClear) return;
    isInit = true;
    auto& routines = engine::CurrentRuntime().Routines();
    // A launch still under way would go on adding ships beside the new one, so it is stopped
    // first.
    if (m_launch) routines.Stop(m_launch);
    m_launch = routines.Start(*this, LaunchAll(hookCtrl.ship_count), "HookShipCtrl.Launch");
}

engine::Routine HookShipCtrl::LaunchAll(std::int32_t count) {
    ship_list.clear();
    for (std::int32_t i = 0; i < count; ++i) {
        AddMoreShip(1);
        co_await engine::NextFrame{};
    }
}

void HookShipCtrl::AddMoreShip(std::int32_t extraCount) {
    for (std::int32_t i = 0; i < extraCount; ++i) {
        if (ship_list.size() < kAlwaysSeparate) {
            SpawnOneShip();
            continue;
        }
        // At maxShipCount the size test fails first, so no draw is made and the ship must join
        // another.
        if (static_cast<std::int32_t>(ship_list.size()) < maxShipCount && Rules().Range(0, 100) > kLaunchDraw) {
            SpawnOneShip();
            continue;
        }
        HookShip* joined =
            ship_list[static_cast<std::size_t>(Rules().Range(0, static_cast<int>(ship_list.size())))].get();
        if (joined->real_count >= maxRealShiplevel) {
            const auto fewer = std::find_if(ship_list.begin(), ship_list.end(),
                                            [this](const auto& ship) { return ship->real_count < maxRealShiplevel; });
            // With every ship full the new one is not shown; it still counts in the ship count.
            joined = fewer == ship_list.end() ? nullptr : fewer->get();
        }
        if (!joined) continue;
        joined->real_count += 1;
        joined->sprite = SpriteFor(joined->real_count);
    }
}

void HookShipCtrl::SpawnOneShip() {
    const auto& open = Ports().OpenPorts();
    if (open.empty()) return;
    HookPort* start = open[static_cast<std::size_t>(Rules().Range(0, static_cast<int>(open.size())))];
    auto& ship = *ship_list.emplace_back(std::make_unique<HookShip>());
    ship.real_count = 1;
    ship.Init(*this, *start, m_shown);
}

void HookShipCtrl::ShowOrHide(bool ifShow) {
    m_shown = ifShow;
    for (auto& ship : ship_list) ship->showState = ifShow;
}

void HookShipCtrl::Advance(double deltaTime) {
    for (auto& ship : ship_list) ship->Advance(deltaTime);
}

double HookShipCtrl::DoShipIncome(std::int32_t line_distance, std::int32_t count, engine::Point2 position) {
    const double income = m_ctrl->DoShipIncome(line_distance, count);
    // The income is paid whether or not the screen shows; only the rising tip depends on it.
    if (m_ctrl->GetShowState()) HookAniCtrl::SpawnIncome(position, income);
    return income;
}

}  // namespace idleport
