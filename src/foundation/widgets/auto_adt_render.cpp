/*
 * Chooses the effect's sorting layer and order on each update from where it stands between two
 * markers. OnStart fetches the canvas whose layer is followed, OnMeasured brings in the positions,
 * and OnUpdate compares them. Until the canvas and both markers are there, the hidden order set at
 * construction stays.
 */
#include "foundation/widgets/auto_adt_render.h"

#include <algorithm>

#include "engine/log.h"
#include "foundation/widgets/node_geometry.h"
#include "foundation/widgets/sorting_layers.h"

namespace {
constexpr int kHiddenOrder = -1;
}

AutoAdtRender::AutoAdtRender(engine::Node* parent, std::string name, bool active)
    : engine::Node(parent, std::move(name), active) {
    WantUpdates();
    // Hidden until it finds itself inside the band; the view reads these from the start.
    SortingLayers::Set(*this, "Default", kHiddenOrder);
    NodeGeometry::SetPosition(*this, NodeGeometry::Position(*this));
}

void AutoAdtRender::OnStart() {
    engine::Node* canvas = industryCanvas ? industryCanvas() : nullptr;
    if (!canvas) {
        engine::Log().debug("nulll");
        return;
    }
    t_render = canvas;
    isInit = true;
}

void AutoAdtRender::OnUpdate(double /*deltaTime*/) {
    if (!isInit || !t_render || !pos_top || !pos_bom) return;
    const double y = NodeGeometry::Position(*this)[1];
    const double bottom = NodeGeometry::Position(*pos_bom)[1];
    const double top = NodeGeometry::Position(*pos_top)[1];
    // Taking the smaller and larger value lets the markers stand either way round; both edges
    // count as inside.
    if (y >= std::min(bottom, top) && y <= std::max(bottom, top)) {
        // Read afresh each time, so a change of the canvas's order is followed: order 10 with an
        // offset of 1 gives 11.
        SortingLayers::Set(*this, SortingLayers::LayerName(*t_render), SortingLayers::Order(*t_render) + offOrder);
    } else {
        SortingLayers::Set(*this, "Default", kHiddenOrder);
    }
}

void AutoAdtRender::OnMeasured(const std::vector<double>& ys) {
    // A measurement without exactly three values is dropped whole. Otherwise only y changes and
    // the other components are kept.
    if (ys.size() != 3) return;
    const auto moveTo = [](engine::Node& node, double y) {
        auto position = NodeGeometry::Position(node);
        position[1] = y;
        NodeGeometry::SetPosition(node, position);
    };
    moveTo(*this, ys[0]);
    if (pos_top) moveTo(*pos_top, ys[1]);
    if (pos_bom) moveTo(*pos_bom, ys[2]);
}
