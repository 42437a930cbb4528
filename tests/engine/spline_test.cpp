/*
 * Checks a curve laid through given points by addressing it in two ways: by a parameter that gives
 * each segment an equal share, and by a fraction of the measured length. The same uneven route
 * runs through several tests, so that the two ways visibly differ, while a straight line and a
 * circle supply answers known in advance. Velocity is tied to position by finite differences, then
 * used to step along the curve as a moving ship would.
 */
#include "engine/spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

using engine::Point2;
using engine::SplinePath;

float Distance(Point2 a, Point2 b) { return std::hypot(b.x - a.x, b.y - a.y); }
float Length(Point2 v) { return std::hypot(v.x, v.y); }

// The first point is not repeated at the end: with a count of 12 the last one stands at 330
// degrees, and a closed path has to add the joining segment itself.
std::vector<Point2> Circle(int count, float radius) {
    std::vector<Point2> points;
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * std::numbers::pi * i / count;
        points.push_back({radius * static_cast<float>(std::cos(angle)), radius * static_cast<float>(std::sin(angle))});
    }
    return points;
}

// A river route: uneven gaps and sharp bends, as the harbour map has.
const std::vector<Point2> kRoute{{0, 0}, {40, 10}, {60, 120}, {200, 130}, {210, 300}};

TEST(SplinePath, PassesThroughItsPointsInOrder) {
    for (const bool closed : {false, true}) {
        const SplinePath path(kRoute, closed);
        const int segments = path.SegmentCount();
        // Closing the route adds a segment from the last point back to the first, so five points
        // give five segments instead of four.
        EXPECT_EQ(segments, closed ? 5 : 4);
        for (int i = 0; i < segments; ++i) {
            // Segment i starts at i / segments whatever its length: on the open route point 2 sits
            // at 2 / 4 = 0.5.
            const Point2 at = path.PointAt(static_cast<float>(i) / static_cast<float>(segments));
            EXPECT_LT(Distance(at, kRoute[static_cast<std::size_t>(i)]), 1e-3f) << i << (closed ? " closed" : " open");
        }
        EXPECT_LT(Distance(path.PointAt(1), closed ? kRoute.front() : kRoute.back()), 1e-3f);
    }
}

TEST(SplinePath, AStraightRouteIsExactAndEven) {
    const SplinePath path({{0, 0}, {100, 0}, {300, 0}});
    EXPECT_NEAR(path.Length(1), 300, 1e-3);
    EXPECT_NEAR(path.Length(), 300, 1e-3);
    for (const float fraction : {0.0f, 0.1f, 0.5f, 0.9f, 1.0f}) {
        // Half the length is x = 150, although the parameter 0.5 would give the middle point, x =
        // 100. Mixing up the two ways of addressing fails here.
        EXPECT_NEAR(path.PointAtDistance(fraction).x, 300 * fraction, 0.05f) << fraction;
        EXPECT_NEAR(path.PointAtDistance(fraction).y, 0, 1e-4f);
        EXPECT_NEAR(path.DirectionAtDistance(fraction).x, 1, 1e-5f);
    }
    // An open curve holds parameters and fractions at its ends.
    EXPECT_EQ(path.PointAt(-0.5f), path.PointAt(0));
    EXPECT_EQ(path.PointAt(7), path.PointAt(1));
    EXPECT_EQ(path.PointAtDistance(2), path.PointAt(1));
}

TEST(SplinePath, AClosedCircleMeasuresAndTurnsAsACircle) {
    const SplinePath path(Circle(12, 100), true);
    ASSERT_TRUE(path.Closed());
    // Straight chords between the 12 points would add up to about 621 against the circle's 628, so
    // the tolerance of 2 accepts the curve and rejects the polygon.
    EXPECT_NEAR(path.Length(64), 2 * std::numbers::pi * 100, 2.0);
    // A closed curve wraps its parameter in both directions instead of holding it at the ends.
    EXPECT_LT(Distance(path.PointAt(1.25f), path.PointAt(0.25f)), 1e-3f);
    EXPECT_LT(Distance(path.PointAt(-0.25f), path.PointAt(0.75f)), 1e-3f);
    // These fall between the given points (0.05 of 12 segments is 0.6), where the shape comes from
    // the curve and not from its input.
    for (const float fraction : {0.05f, 0.3f, 0.61f, 0.97f}) {
        const Point2 at = path.PointAtDistance(fraction);
        const Point2 direction = path.DirectionAtDistance(fraction);
        EXPECT_NEAR(Length(at), 100, 1.0f);
        EXPECT_NEAR(Length(direction), 1, 1e-5f);
        // Tangent to the circle, and going round counter-clockwise as the points do.
        EXPECT_NEAR(at.x * direction.x + at.y * direction.y, 0, 2.0f);
        // The cross product is positive for a left turn: at (100, 0) heading (0, 1) it is 100. The
        // dot product above would accept either heading.
        EXPECT_GT(at.x * direction.y - at.y * direction.x, 0);
    }
}

TEST(SplinePath, EqualFractionsOfLengthAreEqualDistances) {
    const SplinePath path(kRoute);
    const float total = path.Length(256);
    constexpr int kSteps = 50;
    for (int i = 0; i < kSteps; ++i) {
        const float step = Distance(path.PointAtDistance(static_cast<float>(i) / kSteps),
                                    path.PointAtDistance(static_cast<float>(i + 1) / kSteps));
        // A chord is a little shorter than its arc at the bends.
        EXPECT_NEAR(step, total / kSteps, total / kSteps * 0.03f) << i;
    }
    // Finer sampling cuts fewer corners, so the measured length grows towards the true one and 16
    // is already within a thousandth.
    EXPECT_LE(path.Length(4), path.Length(16));
    EXPECT_LE(path.Length(16), total);
    EXPECT_NEAR(path.Length(16), total, total * 0.001f);
}

TEST(SplinePath, VelocityIsTheSlopeOfTheCurve) {
    const SplinePath path(kRoute);
    // Velocity is taken per segment, not per whole curve, hence the division by k. With 4 segments
    // a change of 0.001 in t is 0.004 of a segment. The chosen t keep both samples clear of the
    // joints at 0.25, 0.5 and 0.75.
    const float k = static_cast<float>(path.SegmentCount());
    for (const float t : {0.05f, 0.3f, 0.49f, 0.77f, 0.95f}) {
        constexpr float h = 1e-3f;
        const Point2 a = path.PointAt(t - h), b = path.PointAt(t + h);
        const Point2 velocity = path.VelocityAt(t);
        EXPECT_NEAR(velocity.x, (b.x - a.x) / (2 * h) / k, 0.5f) << t;
        EXPECT_NEAR(velocity.y, (b.y - a.y) / (2 * h) / k, 0.5f) << t;
    }
}

TEST(SplinePath, AShipSteppedByItsVelocityKeepsItsSpeed) {
    // Each fixed step moves the parameter by step × speed / (|velocity| × segments).
    const SplinePath path(kRoute);
    constexpr float kSpeed = 50, kStep = 0.02f;
    float t = 0;
    int steps = 0;
    while (t < 1) {
        // A step covers 0.02 × 50 = 1 unit. Where the velocity is 100 long, t grows by 1 / (100 ×
        // 4) = 0.0025, and less where the curve runs faster.
        t += kStep * kSpeed / (Length(path.VelocityAt(t)) * static_cast<float>(path.SegmentCount()));
        ++steps;
    }
    EXPECT_NEAR(steps * kStep, path.Length(64) / kSpeed, 0.02f * path.Length(64) / kSpeed);
}

TEST(SplinePath, SmallAndDegenerateCurves) {
    EXPECT_THROW(SplinePath({}), std::invalid_argument);
    // Closing a single point has no effect: there is no segment to add, and queries must still
    // answer without dividing by a zero length.
    const SplinePath one({{3, 4}}, true);
    EXPECT_EQ(one.SegmentCount(), 0);
    EXPECT_FALSE(one.Closed());
    EXPECT_EQ(one.PointAt(0.5f), (Point2{3, 4}));
    EXPECT_EQ(one.Length(), 0);
    EXPECT_EQ(one.PointAtDistance(0.5f), (Point2{3, 4}));
    EXPECT_EQ(one.DirectionAtDistance(0.5f), (Point2{}));
    // A repeated point makes the curve turn back on itself and stop for an instant; it always has a
    // direction all the same, unless it never moves at all.
    const SplinePath repeated({{0, 0}, {10, 0}, {10, 0}, {20, 0}});
    EXPECT_EQ(SplinePath({{5, 5}, {5, 5}}).DirectionAtDistance(0.5f), (Point2{}));
    for (const float fraction : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        // Unit length is checked rather than the sign of x, since the curve may point backwards
        // where it turns.
        EXPECT_NEAR(Length(repeated.DirectionAtDistance(fraction)), 1, 1e-5f) << fraction;
    }
}

}  // namespace
