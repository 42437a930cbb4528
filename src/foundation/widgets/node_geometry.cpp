/*
 * Stores vectors as lists of doubles under a property key, reads them back, and blends two of
 * them.
 */
#include "foundation/widgets/node_geometry.h"

#include <vector>

namespace NodeGeometry {

Vec3 Read(const engine::Node& node, const std::string& key, const Vec3& fallback) {
    const auto* value = node.Property(key);
    const auto* list = value ? std::get_if<std::vector<double>>(value) : nullptr;
    // A list of two gives x and y, with z from the fallback; a shorter list or another type gives
    // the whole fallback.
    if (!list || list->size() < 2) return fallback;
    return {(*list)[0], (*list)[1], list->size() > 2 ? (*list)[2] : fallback[2]};
}

void Write(engine::Node& node, const std::string& key, const Vec3& value) {
    node.Set(key, std::vector<double>{value[0], value[1], value[2]});
}

Vec3 Lerp(const Vec3& a, const Vec3& b, double t) {
    return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t};
}

}  // namespace NodeGeometry
