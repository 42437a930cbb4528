/*
 * Compares the node's position with the last one logged on each update, and writes a line when
 * they differ or when told to log regardless.
 */
#include "foundation/widgets/show_position.h"

#include <cmath>

#include "engine/log.h"
#include "foundation/widgets/node_geometry.h"

ShowPosition::ShowPosition(engine::Node* parent, std::string name, bool active)
    : engine::Node(parent, std::move(name), active) {
    WantUpdates();
}

void ShowPosition::OnUpdate(double /*deltaTime*/) {
    if (tag_pause) return;
    const auto position = NodeGeometry::Position(*this);
    const std::vector<double> now(position.begin(), position.end());
    // m_last starts empty, so the first unpaused update logs even at the origin. A target that
    // moves alone logs nothing unless tag_alwaysShow is set.
    if (!tag_alwaysShow && now == m_last) return;
    m_last = now;
    engine::Log().debug("{} {} 位置 ({}, {}, {})", Name(), word, position[0], position[1], position[2]);
    if (target) {
        const auto other = NodeGeometry::Position(*target);
        const double distance = std::hypot(other[0] - position[0], other[1] - position[1], other[2] - position[2]);
        engine::Log().debug("{} 距离 {}", Name(), distance);
    }
}
