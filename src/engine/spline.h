// A smooth path through points, for ships sailing curved routes: a Catmull-Rom curve, open or closed.
#pragma once

#include <vector>

namespace engine {

struct Point2 {
    float x = 0;
    float y = 0;
    friend bool operator==(const Point2&, const Point2&) = default;
};

class SplinePath {
public:
    /// A curve through the points in order; a closed one runs on from the last back to the first. Throws
    /// std::invalid_argument for no points.
    explicit SplinePath(std::vector<Point2> points, bool closed = false);

    const std::vector<Point2>& Points() const { return m_points; }
    bool Closed() const { return m_closed; }
    /// One segment joins two neighbouring points; a closed curve has one more, from the last to the first.
    int SegmentCount() const { return m_segments; }

    /// The point at the curve parameter t: 0 is the first point, 1 the end, and each segment takes an
    /// equal share in between. An open curve holds t to [0, 1]; a closed one wraps it around.
    Point2 PointAt(float t) const;
    /// How fast the point moves at t, per unit of one segment's own parameter. Moving it by
    /// `distance` / (length of this × SegmentCount()) in t covers about that distance.
    Point2 VelocityAt(float t) const;
    /// The length of the polyline through `stepsPerSegment` + 1 evenly spaced parameters of each
    /// segment: exact for straight segments, a little short for curved ones, closer with more steps.
    float Length(int stepsPerSegment = 16) const;

    /// The point at a fraction of the whole length from the start (0 to 1, held or wrapped as for t).
    Point2 PointAtDistance(float fraction) const;
    /// The unit direction of travel there; nothing moves on a one-point curve, which gives (0, 0).
    Point2 DirectionAtDistance(float fraction) const;
    /// The curve parameter at a fraction of the length.
    float ParameterAtDistance(float fraction) const;

private:
    struct Segment {
        Point2 p0, p1, p2, p3;
    };
    Segment SegmentAt(float t, float& u) const;
    Point2 Control(int index) const;
    float Wrap(float value) const;

    std::vector<Point2> m_points;
    bool m_closed;
    int m_segments;
    /// The length from the start to each of the evenly spaced parameters that measure the curve.
    std::vector<double> m_lengths;
};

}  // namespace engine
