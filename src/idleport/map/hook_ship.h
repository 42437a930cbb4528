// One ship on the sea: it sails a route by the curve parameter, pays its trip on arrival, rests in the
// harbour and leaves on a random open route of it. The rules move it each frame whether or not the port
// screen shows; the screen only draws where it is.
#pragma once

#include <cstdint>
#include <string>

#include "engine/object.h"
#include "engine/spline.h"
#include "idleport/map/hook_line.h"

namespace idleport {

class HookPort;
class HookShipCtrl;

class HookShip : public engine::Object {
public:
    /// Berths the ship at a harbour and sends it on one of its open routes.
    void Init(HookShipCtrl& ctrl, HookPort& startPort, bool ifShow);
    /// One frame: the rest in harbour counts down, or the ship moves on along its route.
    void Advance(double deltaTime);
    /// The next route from the harbour the ship arrived at.
    void SetNewLine();

    /// Ships this one stands for, shown by its picture.
    std::int32_t real_count = 1;
    bool showState = false;
    bool isReverse = false;
    /// The speed of its last movement step.
    float Speed = 50;
    /// The curve parameter, 0 to 1 in the route's own direction.
    float m_t = 0;
    bool IsRunning = false;
    bool m_isCompleted = false;
    /// The harbour the ship left or rests in.
    HookPort* port = nullptr;
    HookPortLine m_portLine;

    // What the screen draws.
    engine::Point2 position;
    /// Sailing towards the left of the map, so its picture is mirrored.
    bool facingLeft = false;
    std::string sprite;
    /// Seconds of rest left in the harbour; 0 while sailing.
    double restLeft = 0;

private:
    void ShipComplete();
    bool PickRoute();

    HookShipCtrl* m_ctrl = nullptr;
    const engine::SplinePath* m_spline = nullptr;
};

}  // namespace idleport
