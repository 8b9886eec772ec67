/*
 * Computes easing curves: each function maps time t, running from 0 to d, to a value that goes
 * from b to b + c. The In forms start slowly, the Out forms mirror them and end slowly, and the
 * InOut forms join an In half to an Out half at b + c / 2. The OutIn forms do the reverse through
 * the shared OutIn helper. The functions keep no state and do not clamp t, and d must not be zero
 * because they divide by it.
 */
#include "brask/animation/Easing.h"

#include <cmath>

namespace brask {

namespace {

constexpr float Pi = 3.14159265358979f;
// Makes the Back curves pass their target by about 10% of the change.
constexpr float BackOvershoot = 1.70158f;

using Curve = float (*)(float, float, float, float);

// Runs `out` over the first half of the time and of the change, then `in` over the rest.
float OutIn(Curve out, Curve in, float t, float b, float c, float d) {
    // Each half covers c / 2 but gets a full 0..d clock, hence the doubled time: t = 0.75 d calls
    // `in` at 0.5 d, starting from b + c / 2.
    if (t < d / 2) return out(t * 2, b, c / 2, d);
    return in(t * 2 - d, b + c / 2, c / 2, d);
}

}  // namespace

float Easing::Linear(float t, float b, float c, float d) {
    return c * t / d + b;
}

float Easing::ExpoEaseOut(float t, float b, float c, float d) {
    // The power term is still 1/1024 at t = d, so without this case the curve would end c / 1024
    // short.
    if (t == d) return b + c;
    return c * (-std::pow(2.f, -10 * t / d) + 1) + b;
}

float Easing::ExpoEaseIn(float t, float b, float c, float d) {
    // The mirrored case: the formula would start c / 1024 above b.
    if (t == 0) return b;
    return c * std::pow(2.f, 10 * (t / d - 1)) + b;
}

float Easing::ExpoEaseInOut(float t, float b, float c, float d) {
    if (t == 0) return b;
    if (t == d) return b + c;
    // Time now runs from 0 to 2, so each half spans one unit; at 1 the second formula gives c / 2
    // + b, where the first one ends.
    t /= d / 2;
    if (t < 1) return c / 2 * std::pow(2.f, 10 * (t - 1)) + b;
    return c / 2 * (-std::pow(2.f, -10 * (t - 1)) + 2) + b;
}

float Easing::ExpoEaseOutIn(float t, float b, float c, float d) {
    return OutIn(ExpoEaseOut, ExpoEaseIn, t, b, c, d);
}

float Easing::CircEaseOut(float t, float b, float c, float d) {
    // Shifts time to -1..0, so the curve follows a quarter circle up to its top. A t below 0 makes
    // the root's argument negative and the result NaN.
    t = t / d - 1;
    return c * std::sqrt(1 - t * t) + b;
}

float Easing::CircEaseIn(float t, float b, float c, float d) {
    t /= d;
    // Halfway this gives 1 - sqrt(0.75), about 0.13 of the change. A t beyond d takes the root of
    // a negative number.
    return -c * (std::sqrt(1 - t * t) - 1) + b;
}

float Easing::CircEaseInOut(float t, float b, float c, float d) {
    t /= d / 2;
    if (t < 1) return -c / 2 * (std::sqrt(1 - t * t) - 1) + b;
    // Moves the second half from 1..2 to -1..0, the range the Out form uses.
    t -= 2;
    return c / 2 * (std::sqrt(1 - t * t) + 1) + b;
}

float Easing::CircEaseOutIn(float t, float b, float c, float d) {
    return OutIn(CircEaseOut, CircEaseIn, t, b, c, d);
}

float Easing::QuadEaseOut(float t, float b, float c, float d) {
    t /= d;
    // The parabola peaks at t = 1, so the speed falls to zero there; halfway it gives -0.5 * -1.5
    // = 0.75 of the change.
    return -c * t * (t - 2) + b;
}

float Easing::QuadEaseIn(float t, float b, float c, float d) {
    t /= d;
    return c * t * t + b;
}

float Easing::QuadEaseInOut(float t, float b, float c, float d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t + b;
    t -= 1;
    // At t = 0 the bracket is -1, which gives c / 2 + b and meets the first half.
    return -c / 2 * (t * (t - 2) - 1) + b;
}

float Easing::QuadEaseOutIn(float t, float b, float c, float d) {
    return OutIn(QuadEaseOut, QuadEaseIn, t, b, c, d);
}

float Easing::SineEaseOut(float t, float b, float c, float d) {
    // Uses the first quarter of a sine wave: halfway it has covered about 0.71 of the change.
    return c * std::sin(t / d * (Pi / 2)) + b;
}

float Easing::SineEaseIn(float t, float b, float c, float d) {
    // The cosine starts at 1, so c is added back to make the curve start at b.
    return -c * std::cos(t / d * (Pi / 2)) + c + b;
}

float Easing::SineEaseInOut(float t, float b, float c, float d) {
    return -c / 2 * (std::cos(Pi * t / d) - 1) + b;
}

float Easing::SineEaseOutIn(float t, float b, float c, float d) {
    return OutIn(SineEaseOut, SineEaseIn, t, b, c, d);
}

float Easing::CubicEaseOut(float t, float b, float c, float d) {
    t = t / d - 1;
    // With t in -1..0 the cube is negative, and adding 1 turns it into a rise from 0 to 1; halfway
    // it gives 1 - 0.125 = 0.875.
    return c * (t * t * t + 1) + b;
}

float Easing::CubicEaseIn(float t, float b, float c, float d) {
    t /= d;
    return c * t * t * t + b;
}

float Easing::CubicEaseInOut(float t, float b, float c, float d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t + b;
    t -= 2;
    return c / 2 * (t * t * t + 2) + b;
}

float Easing::CubicEaseOutIn(float t, float b, float c, float d) {
    return OutIn(CubicEaseOut, CubicEaseIn, t, b, c, d);
}

float Easing::QuartEaseOut(float t, float b, float c, float d) {
    t = t / d - 1;
    // An even power loses the sign of t, so the sign is flipped here, unlike in the cubic and
    // quintic forms; halfway it gives 1 - 0.0625 = 0.9375.
    return -c * (t * t * t * t - 1) + b;
}

float Easing::QuartEaseIn(float t, float b, float c, float d) {
    t /= d;
    return c * t * t * t * t + b;
}

float Easing::QuartEaseInOut(float t, float b, float c, float d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t * t + b;
    t -= 2;
    return -c / 2 * (t * t * t * t - 2) + b;
}

float Easing::QuartEaseOutIn(float t, float b, float c, float d) {
    return OutIn(QuartEaseOut, QuartEaseIn, t, b, c, d);
}

float Easing::QuintEaseOut(float t, float b, float c, float d) {
    t = t / d - 1;
    // The odd power keeps the sign of t; halfway it gives 1 - 0.03125 = 0.96875.
    return c * (t * t * t * t * t + 1) + b;
}

float Easing::QuintEaseIn(float t, float b, float c, float d) {
    t /= d;
    return c * t * t * t * t * t + b;
}

float Easing::QuintEaseInOut(float t, float b, float c, float d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t * t * t + b;
    t -= 2;
    return c / 2 * (t * t * t * t * t + 2) + b;
}

float Easing::QuintEaseOutIn(float t, float b, float c, float d) {
    return OutIn(QuintEaseOut, QuintEaseIn, t, b, c, d);
}

float Easing::ElasticEaseOut(float t, float b, float c, float d) {
    if (t == 0) return b;
    t /= d;
    if (t == 1) return b + c;
    const float p = d * 0.3f;
    // A quarter of the period, so the sine is -1 at t = 0 and the curve starts at b. At t = 0.15
    // the sine is 1 and the value reaches about 1.35 c + b, well past the target.
    const float s = p / 4;
    return c * std::pow(2.f, -10 * t) * std::sin((t * d - s) * (2 * Pi) / p) + c + b;
}

float Easing::ElasticEaseIn(float t, float b, float c, float d) {
    if (t == 0) return b;
    t /= d;
    if (t == 1) return b + c;
    const float p = d * 0.3f;
    const float s = p / 4;
    // Time runs from -1 to 0, so the swings grow until the end.
    t -= 1;
    return -(c * std::pow(2.f, 10 * t) * std::sin((t * d - s) * (2 * Pi) / p)) + b;
}

float Easing::ElasticEaseInOut(float t, float b, float c, float d) {
    if (t == 0) return b;
    t /= d / 2;
    if (t == 2) return b + c;
    const float p = d * (0.3f * 1.5f);
    const float s = p / 4;
    t -= 1;
    const float wave = std::sin((t * d - s) * (2 * Pi) / p);
    // At t = 0 the wave is -1, and both formulas give c / 2 + b.
    if (t < 0) return -0.5f * (c * std::pow(2.f, 10 * t) * wave) + b;
    return c * std::pow(2.f, -10 * t) * wave * 0.5f + c + b;
}

float Easing::ElasticEaseOutIn(float t, float b, float c, float d) {
    return OutIn(ElasticEaseOut, ElasticEaseIn, t, b, c, d);
}

float Easing::BounceEaseOut(float t, float b, float c, float d) {
    t /= d;
    // 7.5625 is 2.75 squared, so this first arc reaches 1 exactly at 1 / 2.75. The later arcs are
    // the same parabola, centred in their time slice and raised so that they too end at 1; t = 0.5
    // falls in the second and gives 0.015625 + 0.75.
    if (t < 1 / 2.75f) return c * (7.5625f * t * t) + b;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return c * (7.5625f * t * t + 0.75f) + b;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return c * (7.5625f * t * t + 0.9375f) + b;
    }
    t -= 2.625f / 2.75f;
    return c * (7.5625f * t * t + 0.984375f) + b;
}

float Easing::BounceEaseIn(float t, float b, float c, float d) {
    // Plays the Out curve backwards from a base of 0 and adds b at the end, so b is not subtracted
    // along with it.
    return c - BounceEaseOut(d - t, 0, c, d) + b;
}

float Easing::BounceEaseInOut(float t, float b, float c, float d) {
    if (t < d / 2) return BounceEaseIn(t * 2, 0, c, d) * 0.5f + b;
    return BounceEaseOut(t * 2 - d, 0, c, d) * 0.5f + c * 0.5f + b;
}

float Easing::BounceEaseOutIn(float t, float b, float c, float d) {
    return OutIn(BounceEaseOut, BounceEaseIn, t, b, c, d);
}

float Easing::BackEaseOut(float t, float b, float c, float d) {
    t = t / d - 1;
    return c * (t * t * ((BackOvershoot + 1) * t + BackOvershoot) + 1) + b;
}

float Easing::BackEaseIn(float t, float b, float c, float d) {
    t /= d;
    return c * t * t * ((BackOvershoot + 1) * t - BackOvershoot) + b;
}

float Easing::BackEaseInOut(float t, float b, float c, float d) {
    // Each half covers only c / 2, so the overshoot is widened to stay near 10% of the whole
    // change.
    constexpr float s = BackOvershoot * 1.525f;
    t /= d / 2;
    if (t < 1) return c / 2 * (t * t * ((s + 1) * t - s)) + b;
    t -= 2;
    return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
}

float Easing::BackEaseOutIn(float t, float b, float c, float d) {
    return OutIn(BackEaseOut, BackEaseIn, t, b, c, d);
}

}  // namespace brask
