#include "idleport/map/hook_ship.h"

#include <cmath>

#include "engine/runtime.h"
#include "foundation/sound/sound_ctrl.h"
#include "idleport/hook_ctrl.h"
#include "idleport/map/hook_port.h"
#include "idleport/map/hook_ship_ctrl.h"

namespace idleport {
namespace {

float Length(engine::Point2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

void HookShip::Init(HookShipCtrl& ctrl, HookPort& startPort, bool ifShow) {
    m_ctrl = &ctrl;
    port = &startPort;
    position = startPort.dock;
    showState = ifShow;
    sprite = ctrl.SpriteFor(real_count);
    PickRoute();
}

bool HookShip::PickRoute() {
    restLeft = 0;
    if (!port || port->open_line.empty()) {
        // A harbour with no open route keeps its ship berthed; the map gives every open harbour one.
        IsRunning = false;
        m_spline = nullptr;
        return false;
    }
    const int pick = engine::CurrentRuntime().Rng().Range(0, static_cast<int>(port->open_line.size()));
    m_portLine = port->open_line[static_cast<std::size_t>(pick)];
    m_spline = &m_portLine.m_line->baseSpline;
    isReverse = m_portLine.isReverse;
    m_t = 0;
    m_isCompleted = false;
    IsRunning = true;
    return true;
}

void HookShip::SetNewLine() {
    if (m_portLine.m_line) {
        const HookLine& line = *m_portLine.m_line;
        port = m_ctrl->Ports().Find(m_portLine.isReverse ? line.start_Port : line.end_Port);
        if (port) position = port->dock;
    }
    PickRoute();
}

void HookShip::Advance(double deltaTime) {
    if (restLeft > 0) {
        restLeft -= deltaTime;
        if (restLeft <= 0) SetNewLine();
        return;
    }
    if (!IsRunning || !m_spline) {
        // A berthed ship tries its harbour again each frame: a route may have opened meanwhile.
        if (!m_isCompleted && port && !port->open_line.empty()) PickRoute();
        return;
    }
    Speed = m_ctrl->Owner().GetRealSpeed();
    const float t = isReverse ? 1 - m_t : m_t;
    position = m_spline->PointAt(t);
    const engine::Point2 velocity = m_spline->VelocityAt(t);
    facingLeft = (isReverse ? -velocity.x : velocity.x) < 0;
    const float v = Length(velocity);
    const float k = static_cast<float>(m_spline->SegmentCount());
    // The end is noticed one frame after it is reached, when the ship already stands on it.
    if (m_t < 1) {
        m_t += static_cast<float>(deltaTime) * Speed / (v * k);
        return;
    }
    m_t = 1;
    IsRunning = false;
    m_isCompleted = true;
    ShipComplete();
}

void HookShip::ShipComplete() {
    const std::int32_t distance = m_portLine.m_line ? m_portLine.m_line->line_distance : 0;
    m_ctrl->DoShipIncome(distance, real_count, position);
    if (showState) SoundCtrl::instance().Play(SoundType::HookGetIncome);
    restLeft = HookCtrl::portWaitTime / m_ctrl->Owner().GetRealSpeedRate();
}

}  // namespace idleport
