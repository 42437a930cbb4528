/*
 * Evaluates a Catmull-Rom curve by parameter and by distance travelled. The constructor samples
 * the curve into a table of running lengths, and ParameterAtDistance searches that table to turn a
 * fraction of the length into a parameter. PointAt and VelocityAt find their segment through
 * SegmentAt, which wraps or clamps the parameter and gathers four control points. The distance
 * methods build on these, which gives even speed where equal parameter steps would not.
 */
#include "engine/spline.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kTableStepsPerSegment = 64;

float Distance(Point2 a, Point2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

// A closed path of one point is treated as open and gets no segments. The test reads m_points
// because the argument has already been moved from.
SplinePath::SplinePath(std::vector<Point2> points, bool closed)
    : m_points(std::move(points)), m_closed(closed && m_points.size() > 1) {
    if (m_points.empty()) throw std::invalid_argument("a spline path needs at least one point");
    const int count = static_cast<int>(m_points.size());
    m_segments = m_closed ? count : count - 1;
    const int steps = m_segments * kTableStepsPerSegment;
    // One entry more than there are steps, as the first is the start at length 0. Three open
    // points give 2 segments, 128 steps and 129 entries.
    m_lengths.reserve(static_cast<std::size_t>(steps) + 1);
    m_lengths.push_back(0.0);
    Point2 previous = PointAt(0);
    for (int i = 1; i <= steps; ++i) {
        const Point2 next = PointAt(static_cast<float>(i) / static_cast<float>(steps));
        m_lengths.push_back(m_lengths.back() + Distance(previous, next));
        previous = next;
    }
}

Point2 SplinePath::Control(int index) const {
    const int count = static_cast<int>(m_points.size());
    // The remainder of a negative number is negative in C++, hence the added count: with 4 points,
    // index -1 gives -1, then 3, the last point.
    if (m_closed) return m_points[static_cast<std::size_t>(((index % count) + count) % count)];
    // Beyond the ends, mirror the neighbour, so that the curve leaves its first point towards the second.
    if (index < 0) return {2 * m_points[0].x - m_points[1].x, 2 * m_points[0].y - m_points[1].y};
    // Mirroring needs two points, which holds because SegmentAt is called only when there is a
    // segment. For (0, 0) and (10, 0), index 2 gives (20, 0).
    if (index >= count) {
        const Point2 last = m_points[static_cast<std::size_t>(count - 1)];
        const Point2 before = m_points[static_cast<std::size_t>(count - 2)];
        return {2 * last.x - before.x, 2 * last.y - before.y};
    }
    return m_points[static_cast<std::size_t>(index)];
}

float SplinePath::Wrap(float value) const {
    // Also right for negative values: 1.25 gives 0.25 and -0.25 gives 0.75. An exact 1 becomes 0.
    if (m_closed) return value - std::floor(value);
    return std::clamp(value, 0.0f, 1.0f);
}

SplinePath::Segment SplinePath::SegmentAt(float t, float& u) const {
    const float scaled = Wrap(t) * static_cast<float>(m_segments);
    // At the end of an open curve of 3 segments, scaled is 3; the limit picks segment 2 with u = 1
    // instead of a segment that does not exist.
    const int index = std::min(static_cast<int>(scaled), m_segments - 1);
    u = scaled - static_cast<float>(index);
    return {Control(index - 1), Control(index), Control(index + 1), Control(index + 2)};
}

Point2 SplinePath::PointAt(float t) const {
    if (m_segments == 0) return m_points[0];
    float u;
    const Segment s = SegmentAt(t, u);
    const float u2 = u * u;
    const float u3 = u2 * u;
    const auto blend = [&](float p0, float p1, float p2, float p3) {
        // At u = 0 this reduces to p1 and at u = 1 to p2, so the curve passes through its points;
        // p0 and p3 only shape the tangents.
        return 0.5f *
               (2 * p1 + (p2 - p0) * u + (2 * p0 - 5 * p1 + 4 * p2 - p3) * u2 + (3 * p1 - p0 - 3 * p2 + p3) * u3);
    };
    return {blend(s.p0.x, s.p1.x, s.p2.x, s.p3.x), blend(s.p0.y, s.p1.y, s.p2.y, s.p3.y)};
}

Point2 SplinePath::VelocityAt(float t) const {
    if (m_segments == 0) return {};
    float u;
    const Segment s = SegmentAt(t, u);
    const float u2 = u * u;
    const auto slope = [&](float p0, float p1, float p2, float p3) {
        // The derivative of the blend in PointAt with respect to u, so the two formulas must
        // change together. At u = 0 it is half of p2 - p0.
        return 0.5f * ((p2 - p0) + 2 * (2 * p0 - 5 * p1 + 4 * p2 - p3) * u + 3 * (3 * p1 - p0 - 3 * p2 + p3) * u2);
    };
    return {slope(s.p0.x, s.p1.x, s.p2.x, s.p3.x), slope(s.p0.y, s.p1.y, s.p2.y, s.p3.y)};
}

float SplinePath::Length(int stepsPerSegment) const {
    // Measures afresh instead of reading the table, so the result can differ slightly from the
    // total used by the distance methods. Zero or negative step counts act as 1.
    const int steps = m_segments * std::max(1, stepsPerSegment);
    double length = 0;
    Point2 previous = PointAt(0);
    for (int i = 1; i <= steps; ++i) {
        const Point2 next = PointAt(static_cast<float>(i) / static_cast<float>(steps));
        length += Distance(previous, next);
        previous = next;
    }
    return static_cast<float>(length);
}

float SplinePath::ParameterAtDistance(float fraction) const {
    const double total = m_lengths.back();
    // With one point, or all points equal, there is no length to divide, so the fraction itself
    // serves as the parameter.
    if (total <= 0) return Wrap(fraction);
    // A closed curve comes back to its start at 1; only an exact 1 stays at the end.
    const float wrapped = m_closed && fraction == 1.0f ? 1.0f : Wrap(fraction);
    const double wanted = static_cast<double>(wrapped) * total;
    // Finds the first entry not below the wanted length, then interpolates from the one before it.
    // If the table were 0, 1, 3, a fraction of 0.5 would want 1.5: index 2, share 0.25, parameter
    // (2 - 1 + 0.25) / 2 = 0.625.
    const auto above = std::lower_bound(m_lengths.begin(), m_lengths.end(), wanted);
    if (above == m_lengths.begin()) return 0;
    if (above == m_lengths.end()) return 1;
    const auto index = static_cast<double>(above - m_lengths.begin());
    const double low = *(above - 1);
    const double share = *above > low ? (wanted - low) / (*above - low) : 0.0;
    return static_cast<float>((index - 1 + share) / static_cast<double>(m_lengths.size() - 1));
}

Point2 SplinePath::PointAtDistance(float fraction) const { return PointAt(ParameterAtDistance(fraction)); }

Point2 SplinePath::DirectionAtDistance(float fraction) const {
    const float t = ParameterAtDistance(fraction);
    Point2 velocity = VelocityAt(t);
    float speed = std::hypot(velocity.x, velocity.y);
    if (speed <= 0) {
        // A repeated point stops the curve for an instant; take the way it goes on from there.
        const float step = 1.0f / static_cast<float>(std::max(1, m_segments) * kTableStepsPerSegment);
        // Spans one table step to each side. At the ends of an open curve the parameter is
        // clamped, so the difference becomes one-sided.
        const Point2 from = PointAt(t - step);
        const Point2 to = PointAt(t + step);
        velocity = {to.x - from.x, to.y - from.y};
        speed = std::hypot(velocity.x, velocity.y);
        if (speed <= 0) return {};
    }
    return {velocity.x / speed, velocity.y / speed};
}

}  // namespace engine
