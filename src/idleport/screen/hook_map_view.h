// What the sea map draws: the harbour marks, the routes that are open, and the ships, copied each frame
// from the rules while the port screen shows. Positions are in pixels of the map picture.
#pragma once

#include <string>

#include "engine/widgets.h"

namespace idleport {

class HookCtrl;

class HarbourMark : public engine::Panel {
public:
    explicit HarbourMark(engine::Node* list) : engine::Panel(list, "") {}
};

class RouteMark : public engine::Panel {
public:
    explicit RouteMark(engine::Node* list) : engine::Panel(list, "") {}
};

class ShipMark : public engine::Panel {
public:
    explicit ShipMark(engine::Node* list) : engine::Panel(list, "") {}
};

class HookMapView : public engine::Panel {
public:
    /// Points per route segment that the drawn line follows.
    static constexpr int kLineSamples = 12;

    explicit HookMapView(engine::Node* parent);

    engine::List<RouteMark> routes{this, "routes"};
    engine::List<HarbourMark> harbours{this, "harbours"};
    engine::List<ShipMark> ships{this, "ships"};

    /// Copies the rules' harbours, routes and ships.
    void Sync(HookCtrl& port);
    void OnUpdate(double deltaTime) override;

private:
    void SyncRoutes(HookCtrl& port);
    void SyncShips(HookCtrl& port);
};

}  // namespace idleport
