#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/core/math/Vector3.h"

namespace brask {

// What quadratic and cubic curves compute alike from their points: the length of
// the 10-segment polyline, the direction of travel and the search for a point on the curve.
class SplineSampling {
public:
    template <typename Spline>
    static float PolylineLength(const Spline& spline) {
        float length = 0;
        engine::Vector3 previous = spline.Begin();
        float u = 0.1f;
        for (int step = 0; step < 10; ++step, u += 0.1f) {
            const engine::Vector3 point = spline.GetPoint(u);
            length += engine::Vector3::Distance(previous, point);
            previous = point;
        }
        return length;
    }

    // Near either end this is the curve's end tangent, elsewhere the chord across u ± 0.025.
    template <typename Spline>
    static engine::Vector3 GetForward(const Spline& spline, float u, engine::Vector3 firstControl,
                                      engine::Vector3 lastControl) {
        if (u < 0.025f) return firstControl - spline.Begin();
        if (u >= 0.975f) return spline.End() - lastControl;
        return spline.GetPoint(u + 0.025f) - spline.GetPoint(u - 0.025f);
    }

    // Samples the curve about once per unit of length. `points` are all the curve's points:
    // the curve stays inside their hull, so a point farther than any of them from the chord's
    // middle (plus the tolerance) is off the curve without sampling.
    template <typename Spline>
    static bool IsPointOnCurve(const Spline& spline, engine::Vector3 point, float tolerance,
                               std::initializer_list<engine::Vector3> points) {
        const float step = 1 / spline.Length();
        const engine::Vector3 middle = (spline.Begin() + spline.End()) / 2;
        float reach = 0;
        for (const engine::Vector3 p : points)
            reach = std::max(reach, (p - middle).Magnitude());
        if ((point - middle).Magnitude() > reach + std::abs(tolerance)) return false;

        for (float u = 0; u <= 1; u += step) {
            if ((point - spline.GetPoint(u)).SqrMagnitude() < tolerance * tolerance) return true;
        }
        return false;
    }
};

}  // namespace brask
