/*
 * Checks the curves with one control point (BSpline2) and with two (BSpline3): their points,
 * directions, length, reversal, equality and the test for a point near the curve. Most expected
 * values are worked out by hand from the Bézier weights or from straight curves, where the answer
 * is plain. Length is defined as a polyline of ten segments and not as the exact arc, so its
 * figures depend on that number.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "brask/types/BSpline2.h"
#include "brask/types/BSpline3.h"

namespace {

using brask::BSpline2;
using brask::BSpline3;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The four points have no symmetry, so swapped points or mixed-up axes change the results.
const Vector3 Begin{1, 2, 3};
const Vector3 ControlA{-4, 5, 6};
const Vector3 ControlB{7, -8, 9};
const Vector3 End{10, 11, -12};

TEST(SplineTest, CurvesRunFromBeginToEnd) {
    const BSpline2 quadratic(Begin, ControlA, End);
    EXPECT_EQ(quadratic.GetPoint(0), Begin);
    EXPECT_EQ(quadratic.GetPoint(1), End);
    // At the middle the three points weigh 1/4, 2/4 and 1/4.
    ExpectNear(quadratic.GetPoint(0.5f), (Begin + ControlA * 2 + End) / 4);

    const BSpline3 cubic(Begin, ControlA, ControlB, End);
    EXPECT_EQ(cubic.GetPoint(0), Begin);
    EXPECT_EQ(cubic.GetPoint(1), End);
    // With two control points the weights at the middle are 1/8, 3/8, 3/8 and 1/8.
    ExpectNear(cubic.GetPoint(0.5f), (Begin + ControlA * 3 + ControlB * 3 + End) / 8);
}

TEST(SplineTest, PointsOutsideTheUnitRangeExtrapolate) {
    const BSpline2 straight({0, 0, 0}, {1, 0, 0}, {2, 0, 0});
    // This curve is simply x = 2u, so u = 1.5 gives 3 and u = -0.5 gives -1; the parameter isn't
    // clamped.
    ExpectNear(straight.GetPoint(1.5f), {3, 0, 0});
    ExpectNear(straight.GetPoint(-0.5f), {-1, 0, 0});
}

TEST(SplineTest, StraightCurveHasItsChordAsLengthAndDirection) {
    const BSpline2 straight({0, 0, 0}, {1, 0, 0}, {2, 0, 0});
    EXPECT_NEAR(straight.Length(), 2, 1e-5f);
    EXPECT_EQ(straight.GetForward(0), Vector3(1, 0, 0));
    EXPECT_EQ(straight.GetForward(1), Vector3(1, 0, 0));
    // Forward isn't normalised. Away from the ends it is the difference of the points at u + 0.025
    // and u - 0.025, here 2 * 0.05 = 0.1, while at the ends it is the full step of 1 to the
    // control point.
    ExpectNear(straight.GetForward(0.5f), {0.1f, 0, 0});
    // The normal is forward × (0, 1, 0), which for (1, 0, 0) gives (0, 0, 1).
    EXPECT_EQ(straight.GetNormal(0), Vector3(0, 0, 1));

    const BSpline3 straight3({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0});
    EXPECT_NEAR(straight3.Length(), 3, 1e-5f);
}

TEST(SplineTest, LengthIsTheTenSegmentPolyline) {
    // The exact arc is about 2.958 long, so the tolerance of 1e-4 tells the ten-segment sum from a
    // finer one.
    EXPECT_NEAR(BSpline2({0, 0, 0}, {1, 2, 0}, {2, 0, 0}).Length(), 2.9519196f, 1e-4f);
    EXPECT_NEAR(BSpline3({0, 0, 0}, {0, 3, 0}, {4, 3, 0}, {4, 0, 0}).Length(), 6.7166442f, 1e-4f);
}

TEST(SplineTest, ForwardNearTheEndsFollowsTheNearestControlPoint) {
    const BSpline3 cubic(Begin, ControlA, ControlB, End);
    // At 0.02 the lower sample would fall before the start, so the step from Begin to its control
    // point is used instead. At the other end 0.975 already counts as near.
    EXPECT_EQ(cubic.GetForward(0.02f), ControlA - Begin);
    EXPECT_EQ(cubic.GetForward(0.975f), End - ControlB);
    ExpectNear(cubic.GetForward(0.3f), cubic.GetPoint(0.325f) - cubic.GetPoint(0.275f));
    ExpectNear(cubic.GetNormal(0.3f), cubic.GetForward(0.3f).Cross({0, 1, 0}));

    const BSpline2 quadratic(Begin, ControlA, End);
    EXPECT_EQ(quadratic.GetForward(0), ControlA - Begin);
    EXPECT_EQ(quadratic.GetForward(1), End - ControlA);
}

TEST(SplineTest, EverySetterMakesTheLengthRecompute) {
    BSpline2 quadratic({0, 0, 0}, {1, 0, 0}, {2, 0, 0});
    // The changes are applied to the same spline one after another, so each starts from the points
    // the earlier ones left.
    const std::vector<std::function<void(BSpline2&)>> quadraticChanges = {
        [](BSpline2& s) {
            s.SetBegin({-2, 0, 0});
        },
        [](BSpline2& s) {
            s.SetControlPoint({1, 5, 0});
        },
        [](BSpline2& s) {
            s.SetEnd({9, 0, 0});
        },
    };
    for (const auto& change : quadraticChanges) {
        // Asking for the length before the change gives the spline a value it could remember. A
        // setter that kept it would fail both checks below; the first change, for example, takes
        // the length from 2 to 4.
        const float before = quadratic.Length();
        change(quadratic);
        EXPECT_NE(quadratic.Length(), before);
        const BSpline2 fresh(quadratic.Begin(), quadratic.ControlPoint(), quadratic.End());
        EXPECT_EQ(quadratic.Length(), fresh.Length());
    }

    BSpline3 cubic({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0});
    const std::vector<std::function<void(BSpline3&)>> cubicChanges = {
        [](BSpline3& s) {
            s.SetBegin({-2, 0, 0});
        },
        [](BSpline3& s) {
            s.SetControlPointA({1, 5, 0});
        },
        [](BSpline3& s) {
            s.SetControlPointB({2, -5, 0});
        },
        [](BSpline3& s) {
            s.SetEnd({9, 0, 0});
        },
    };
    for (const auto& change : cubicChanges) {
        const float before = cubic.Length();
        change(cubic);
        EXPECT_NE(cubic.Length(), before);
        const BSpline3 fresh(cubic.Begin(), cubic.ControlPointA(), cubic.ControlPointB(),
                             cubic.End());
        EXPECT_EQ(cubic.Length(), fresh.Length());
    }
}

TEST(SplineTest, ReversedRunsTheSamePathBackwards) {
    const BSpline2 quadratic(Begin, ControlA, End);
    const BSpline2 quadraticBack = quadratic.Reversed();
    EXPECT_TRUE(quadraticBack.Equals(BSpline2(End, ControlA, Begin)));

    const BSpline3 cubic(Begin, ControlA, ControlB, End);
    const BSpline3 cubicBack = cubic.Reversed();
    // Reversing has to swap the two control points as well as the ends, or the curve would take
    // another path.
    EXPECT_TRUE(cubicBack.Equals(BSpline3(End, ControlB, ControlA, Begin)));
    for (const float u : {0.f, 0.2f, 0.5f, 0.9f}) {
        ExpectNear(quadraticBack.GetPoint(u), quadratic.GetPoint(1 - u), 1e-4f);
        ExpectNear(cubicBack.GetPoint(u), cubic.GetPoint(1 - u), 1e-4f);
    }
}

TEST(SplineTest, EqualsComparesEveryPoint) {
    const BSpline3 cubic(Begin, ControlA, ControlB, End);
    EXPECT_TRUE(cubic.Equals(BSpline3(Begin, ControlA, ControlB, End)));
    EXPECT_FALSE(cubic.Equals(BSpline3(Begin, ControlB, ControlA, End)));
    EXPECT_FALSE(cubic.Equals(BSpline3(Begin, ControlA, ControlB, {10, 11, -12.5f})));

    const BSpline2 quadratic(Begin, ControlA, End);
    EXPECT_TRUE(quadratic.Equals(BSpline2(Begin, ControlA, End)));
    EXPECT_FALSE(quadratic.Equals(BSpline2(Begin, ControlA, Begin)));
}

TEST(SplineTest, PointOnCurveWithinTolerance) {
    const BSpline2 straight({0, 0, 0}, {5, 0, 0}, {10, 0, 0});
    EXPECT_TRUE(straight.IsPointOnCurve({4, 0.3f, 0}, 0.5f));
    EXPECT_TRUE(straight.IsPointOnCurve({10, 0, 0.2f}, 0.5f));
    EXPECT_FALSE(straight.IsPointOnCurve({4, 0.6f, 0}, 0.5f));
    EXPECT_FALSE(straight.IsPointOnCurve({0, 100, 0}, 0.5f));
    // The endless line through the curve would contain this point at u = 1.1, but the curve stops
    // at x = 10, which is 1 away.
    EXPECT_FALSE(straight.IsPointOnCurve({11, 0, 0}, 0.5f));
}

// The chord of these curves is short and their control points pull them far away from it.
TEST(SplineTest, PointOnACurveThatBulgesFarFromItsChord) {
    const BSpline2 arch({0, 0, 0}, {1, 10, 0}, {2, 0, 0});
    // The curve reaches only half the height of its control point: y = 10 / 2 = 5 at the middle.
    // The point at height 7 is 2 away and so outside the tolerance of 1.
    EXPECT_TRUE(arch.IsPointOnCurve({1, 5, 0}, 1));
    EXPECT_FALSE(arch.IsPointOnCurve({1, 7, 0}, 1));

    // Begin and End coincide, so the chord has no length at all. The top is at y = (3 * 10 + 3 *
    // 10) / 8 = 7.5.
    const BSpline3 loop({0, 0, 0}, {-5, 10, 0}, {5, 10, 0}, {0, 0, 0});
    EXPECT_TRUE(loop.IsPointOnCurve({0, 7.5f, 0}, 1));
    EXPECT_FALSE(loop.IsPointOnCurve({0, 9.5f, 0}, 1));
}

TEST(SplineTest, ZeroLengthCurveTestsItsOnePoint) {
    // With all points equal there is no length to divide by or to step along; only the distance to
    // the single point decides.
    const BSpline3 dot({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(dot.Length(), 0);
    EXPECT_TRUE(dot.IsPointOnCurve({0, 0, 0.05f}, 0.1f));
    EXPECT_FALSE(dot.IsPointOnCurve({0, 0, 0.5f}, 0.1f));
}

}  // namespace
