/*
 * Checks the easing curves against properties they share and against fixed values. A curve takes
 * the elapsed time, the start value, the change and the duration, so it ends at start plus change.
 * Families groups the curves for the tests that relate one variant to another, and AllCurves
 * flattens that table for the tests that treat all curves alike. A new curve has to be in the
 * table to get these shared checks.
 */
#include "brask/animation/Easing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using brask::Easing;
using Curve = float (*)(float, float, float, float);

struct NamedCurve {
    std::string name;
    Curve curve;
};

// The In, Out, InOut and OutIn variants of one curve family.
struct Family {
    std::string name;
    Curve in;
    Curve out;
    Curve inOut;
    Curve outIn;
};

// Built once, on the first call, and then shared by reference. The order within a row must match
// Family's fields: all four curves have the same type, so a swap would still compile.
const std::vector<Family>& Families() {
    static const std::vector<Family> families = {
        {"Expo", Easing::ExpoEaseIn, Easing::ExpoEaseOut, Easing::ExpoEaseInOut,
         Easing::ExpoEaseOutIn},
        {"Circ", Easing::CircEaseIn, Easing::CircEaseOut, Easing::CircEaseInOut,
         Easing::CircEaseOutIn},
        {"Quad", Easing::QuadEaseIn, Easing::QuadEaseOut, Easing::QuadEaseInOut,
         Easing::QuadEaseOutIn},
        {"Sine", Easing::SineEaseIn, Easing::SineEaseOut, Easing::SineEaseInOut,
         Easing::SineEaseOutIn},
        {"Cubic", Easing::CubicEaseIn, Easing::CubicEaseOut, Easing::CubicEaseInOut,
         Easing::CubicEaseOutIn},
        {"Quart", Easing::QuartEaseIn, Easing::QuartEaseOut, Easing::QuartEaseInOut,
         Easing::QuartEaseOutIn},
        {"Quint", Easing::QuintEaseIn, Easing::QuintEaseOut, Easing::QuintEaseInOut,
         Easing::QuintEaseOutIn},
        {"Elastic", Easing::ElasticEaseIn, Easing::ElasticEaseOut, Easing::ElasticEaseInOut,
         Easing::ElasticEaseOutIn},
        {"Bounce", Easing::BounceEaseIn, Easing::BounceEaseOut, Easing::BounceEaseInOut,
         Easing::BounceEaseOutIn},
        {"Back", Easing::BackEaseIn, Easing::BackEaseOut, Easing::BackEaseInOut,
         Easing::BackEaseOutIn},
    };
    return families;
}

std::vector<NamedCurve> AllCurves() {
    std::vector<NamedCurve> curves = {{"Linear", Easing::Linear}};
    for (const Family& f : Families()) {
        curves.push_back({f.name + "EaseIn", f.in});
        curves.push_back({f.name + "EaseOut", f.out});
        curves.push_back({f.name + "EaseInOut", f.inOut});
        curves.push_back({f.name + "EaseOutIn", f.outIn});
    }
    return curves;
}

TEST(EasingTest, EveryCurveStartsAtTheStartValueAndEndsAtTheEndValue) {
    const std::vector<NamedCurve> curves = AllCurves();
    // Linear plus ten families of four. The loop alone would not notice a curve lost from the
    // table.
    ASSERT_EQ(curves.size(), 41u);
    for (const auto& [name, curve] : curves) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(curve(0, 0, 1, 1), 0, 1e-6f);
        EXPECT_NEAR(curve(1, 0, 1, 1), 1, 1e-6f);
        // From -2 with a change of 5 the end is 3, here with a duration other than 1.
        EXPECT_NEAR(curve(0, -2, 5, 0.35f), -2, 1e-5f);
        EXPECT_NEAR(curve(0.35f, -2, 5, 0.35f), 3, 1e-5f);
    }
}

// Asks for equality where the test above allows a tolerance. The bare formula 1 - 2^(-10t) gives
// about 0.99902 at t = 1, so the end value can't come from it alone.
TEST(EasingTest, ExpoEaseOutEndsExactlyAtTheEndValue) {
    EXPECT_EQ(Easing::ExpoEaseOut(0.15f, 0, 1, 0.15f), 1.f);
    EXPECT_EQ(Easing::ExpoEaseOut(0.35f, -2, 5, 0.35f), 3.f);
}

TEST(EasingTest, EveryCurveScalesWithStartChangeAndDuration) {
    for (const auto& [name, curve] : AllCurves()) {
        SCOPED_TRACE(name);
        for (const float u : {0.1f, 0.3f, 0.45f, 0.6f, 0.85f}) {
            // Only the share of the duration that has passed may matter. For Linear at u = 0.3 the
            // left side is taken at 1.2 of 4, and both sides give 10 - 0.9 = 9.1.
            EXPECT_NEAR(curve(u * 4, 10, -3, 4), 10 - 3 * curve(u, 0, 1, 1), 1e-4f) << u;
        }
    }
}

// For Quad at t = 0.25, ease-in at 0.75 is 0.5625, so ease-out must be 0.4375.
TEST(EasingTest, EaseOutMirrorsEaseIn) {
    for (const Family& f : Families()) {
        SCOPED_TRACE(f.name);
        for (const float t : {0.1f, 0.25f, 0.5f, 0.7f, 0.9f}) {
            EXPECT_NEAR(f.out(t, 0, 1, 1), 1 - f.in(1 - t, 0, 1, 1), 1e-5f) << t;
        }
    }
}

TEST(EasingTest, InOutAndOutInPassTheMiddleHalfway) {
    for (const Family& f : Families()) {
        SCOPED_TRACE(f.name);
        // Half of the duration is 1, and the start 2 plus half of the change 6 is 5.
        EXPECT_NEAR(f.inOut(1, 2, 6, 2), 5, 1e-5f);
        EXPECT_NEAR(f.outIn(1, 2, 6, 2), 5, 1e-5f);
    }
}

// Elastic's InOut swings on a longer period and Back's overshoots further than their halves
// do, so those two are checked by value below.
TEST(EasingTest, InOutRunsEaseInThenEaseOutOverHalfTheChangeEach) {
    for (const Family& f : Families()) {
        if (f.name == "Elastic" || f.name == "Back") continue;
        SCOPED_TRACE(f.name);
        for (const float t : {0.1f, 0.3f, 0.45f}) {
            // Ease-in at double speed over half the change: for Quad at 0.3, 0.6 squared is 0.36,
            // halved 0.18.
            EXPECT_NEAR(f.inOut(t, 0, 1, 1), f.in(2 * t, 0, 0.5f, 1), 1e-5f) << t;
            // The second half starts from 0.5, and its own time is 2 * (1 - t) - 1 = 1 - 2 * t.
            // For Quad at 0.7 that is 0.4, which gives 0.5 + 0.5 * 0.64 = 0.82.
            EXPECT_NEAR(f.inOut(1 - t, 0, 1, 1), f.out(1 - 2 * t, 0.5f, 0.5f, 1), 1e-5f) << t;
        }
    }
}

// A curve's expected value at time t when it runs from 0 to 1 over a duration of 1.
struct Reference {
    std::string name;
    Curve curve;
    float t;
    float expected;
};

TEST(EasingTest, ReferenceValues) {
    // Pins the actual shapes, which the tests above leave open: a family with a wrong exponent
    // would still meet them if its variants agreed. QuadEaseOutIn at 0.25 is half of ease-out at
    // 0.5, so 0.375; at 0.75 it is 0.5 plus half of ease-in at 0.5, so 0.625.
    const Reference references[] = {
        {"Linear", Easing::Linear, 0.25f, 0.25f},
        {"QuadEaseIn", Easing::QuadEaseIn, 0.5f, 0.25f},
        {"QuadEaseOut", Easing::QuadEaseOut, 0.5f, 0.75f},
        {"QuadEaseInOut", Easing::QuadEaseInOut, 0.25f, 0.125f},
        {"QuadEaseInOut", Easing::QuadEaseInOut, 0.75f, 0.875f},
        {"QuadEaseOutIn", Easing::QuadEaseOutIn, 0.25f, 0.375f},
        {"QuadEaseOutIn", Easing::QuadEaseOutIn, 0.75f, 0.625f},
        {"CubicEaseIn", Easing::CubicEaseIn, 0.5f, 0.125f},
        {"CubicEaseOut", Easing::CubicEaseOut, 0.5f, 0.875f},
        {"CubicEaseInOut", Easing::CubicEaseInOut, 0.25f, 0.0625f},
        {"QuartEaseIn", Easing::QuartEaseIn, 0.5f, 0.0625f},
        {"QuartEaseOut", Easing::QuartEaseOut, 0.5f, 0.9375f},
        {"QuintEaseIn", Easing::QuintEaseIn, 0.5f, 0.03125f},
        {"QuintEaseOut", Easing::QuintEaseOut, 0.5f, 0.96875f},
        {"SineEaseIn", Easing::SineEaseIn, 0.5f, 0.29289322f},
        {"SineEaseOut", Easing::SineEaseOut, 0.5f, 0.70710678f},
        {"SineEaseInOut", Easing::SineEaseInOut, 0.25f, 0.14644661f},
        {"ExpoEaseIn", Easing::ExpoEaseIn, 0.5f, 0.03125f},
        {"ExpoEaseOut", Easing::ExpoEaseOut, 0.5f, 0.96875f},
        {"ExpoEaseInOut", Easing::ExpoEaseInOut, 0.25f, 0.015625f},
        {"ExpoEaseInOut", Easing::ExpoEaseInOut, 0.75f, 0.984375f},
        {"CircEaseIn", Easing::CircEaseIn, 0.5f, 0.13397460f},
        {"CircEaseOut", Easing::CircEaseOut, 0.5f, 0.86602540f},
        {"ElasticEaseOut", Easing::ElasticEaseOut, 0.1f, 1.25f},
        {"ElasticEaseOut", Easing::ElasticEaseOut, 0.5f, 1.015625f},
        {"ElasticEaseIn", Easing::ElasticEaseIn, 0.5f, -0.015625f},
        {"ElasticEaseInOut", Easing::ElasticEaseInOut, 0.25f, 0.01196944f},
        // BounceEaseOut touches the end value at each break and peaks halfway between them.
        {"BounceEaseOut", Easing::BounceEaseOut, 0.5f / 2.75f, 0.25f},
        {"BounceEaseOut", Easing::BounceEaseOut, 1 / 2.75f, 1},
        {"BounceEaseOut", Easing::BounceEaseOut, 1.5f / 2.75f, 0.75f},
        {"BounceEaseOut", Easing::BounceEaseOut, 2 / 2.75f, 1},
        {"BounceEaseOut", Easing::BounceEaseOut, 2.25f / 2.75f, 0.9375f},
        {"BounceEaseOut", Easing::BounceEaseOut, 2.5f / 2.75f, 1},
        {"BounceEaseOut", Easing::BounceEaseOut, 2.625f / 2.75f, 0.984375f},
        {"BounceEaseIn", Easing::BounceEaseIn, 1 - 1.5f / 2.75f, 0.25f},
        {"BackEaseIn", Easing::BackEaseIn, 0.5f, -0.0876975f},
        {"BackEaseOut", Easing::BackEaseOut, 0.5f, 1.0876975f},
        {"BackEaseInOut", Easing::BackEaseInOut, 0.25f, -0.09968184f},
    };
    for (const auto& [name, curve, t, expected] : references) {
        EXPECT_NEAR(curve(t, 0, 1, 1), expected, 1e-5f) << name << " at " << t;
    }
}

// Ease-in first falls below the start, and ease-out passes the end before it settles: at 0.5 they
// are about -0.0877 and 1.0877. Code that uses Back must therefore accept values outside the range
// from start to end.
TEST(EasingTest, BackOvershootsBothEnds) {
    for (const float t : {0.1f, 0.3f, 0.5f}) {
        EXPECT_LT(Easing::BackEaseIn(t, 0, 1, 1), 0) << t;
        EXPECT_GT(Easing::BackEaseOut(1 - t, 0, 1, 1), 1) << t;
    }
}

}  // namespace
