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
    if (y >= std::min(bottom, top) && y <= std::max(bottom, top)) {
        SortingLayers::Set(*this, SortingLayers::LayerName(*t_render), SortingLayers::Order(*t_render) + offOrder);
    } else {
        SortingLayers::Set(*this, "Default", kHiddenOrder);
    }
}
