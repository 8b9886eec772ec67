/*
 * Evaluates a cubic curve from its four points and caches its approximate length. Each setter
 * resets the cache to NaN, and the next Length() call measures the curve again through GetPoint.
 * Direction and hit tests go to the SplineSampling templates, which call back into this class.
 */
#include "brask/types/BSpline3.h"

#include <cmath>
#include <limits>

#include "brask/types/SplineSampling.h"

namespace brask {

using engine::Vector3;

BSpline3::BSpline3(Vector3 begin, Vector3 controlPointA, Vector3 controlPointB, Vector3 end)
    : _lenght(std::numeric_limits<float>::quiet_NaN()),
      _begin(begin),
      _controlPointA(controlPointA),
      _controlPointB(controlPointB),
      _end(end) {}

void BSpline3::SetBegin(Vector3 begin) {
    _begin = begin;
    _lenght = std::numeric_limits<float>::quiet_NaN();
}

void BSpline3::SetControlPointA(Vector3 controlPointA) {
    _controlPointA = controlPointA;
    _lenght = std::numeric_limits<float>::quiet_NaN();
}

void BSpline3::SetControlPointB(Vector3 controlPointB) {
    _controlPointB = controlPointB;
    _lenght = std::numeric_limits<float>::quiet_NaN();
}

void BSpline3::SetEnd(Vector3 end) {
    _end = end;
    _lenght = std::numeric_limits<float>::quiet_NaN();
}

// Fills the mutable cache from a const method, so a first call after a change must not overlap
// with other calls on another thread.
float BSpline3::Length() const {
    if (std::isnan(_lenght)) _lenght = SplineSampling::PolylineLength(*this);
    return _lenght;
}

BSpline3 BSpline3::Reversed() const {
    return {_end, _controlPointB, _controlPointA, _begin};
}

Vector3 BSpline3::GetPoint(float u) const {
    const float v = 1 - u;
    // The weights sum to 1 for any u: at u = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    return _begin * v * v * v + _controlPointA * 3 * u * v * v + _controlPointB * 3 * u * u * v +
           _end * u * u * u;
}

Vector3 BSpline3::GetForward(float u) const {
    return SplineSampling::GetForward(*this, u, _controlPointA, _controlPointB);
}

Vector3 BSpline3::GetNormal(float u) const {
    // Perpendicular to both the path and Up, and zero where the path runs straight up or down.
    return GetForward(u).Cross(Vector3::Up());
}

bool BSpline3::IsPointOnCurve(Vector3 point, float tolerance) const {
    return SplineSampling::IsPointOnCurve(*this, point, tolerance,
                                          {_begin, _controlPointA, _controlPointB, _end});
}

// Leaves out the cached length, so a measured curve can equal an unmeasured one.
bool BSpline3::Equals(const BSpline3& other) const {
    return _begin == other._begin && _controlPointA == other._controlPointA &&
           _controlPointB == other._controlPointB && _end == other._end;
}

}  // namespace brask
