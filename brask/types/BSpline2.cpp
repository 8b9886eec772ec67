/*
 * Evaluates a quadratic Bézier curve given by two end points and a control point, and leaves
 * measuring and searching along it to SplineSampling. The length is cached: NaN means not measured
 * yet, so whatever changes a point must also reset it to NaN.
 */
#include "brask/types/BSpline2.h"

#include <cmath>
#include <limits>

#include "brask/types/SplineSampling.h"

namespace brask {

using engine::Vector3;

BSpline2::BSpline2(Vector3 begin, Vector3 controlPoint, Vector3 end)
    : _lenght(std::numeric_limits<float>::quiet_NaN()),
      _begin(begin),
      _controlPoint(controlPoint),
      _end(end) {}

void BSpline2::SetBegin(Vector3 begin) {
    _begin = begin;
    _lenght = std::numeric_limits<float>::quiet_NaN();
}

void BSpline2::SetControlPoint(Vector3 controlPoint) {
    _controlPoint = controlPoint;
    _lenght = std::numeric_limits<float>::quiet_NaN();
}

void BSpline2::SetEnd(Vector3 end) {
    _end = end;
    _lenght = std::numeric_limits<float>::quiet_NaN();
}

float BSpline2::Length() const {
    // NaN is unequal even to itself, so the test needs isnan rather than ==.
    if (std::isnan(_lenght)) _lenght = SplineSampling::PolylineLength(*this);
    return _lenght;
}

BSpline2 BSpline2::Reversed() const {
    return {_end, _controlPoint, _begin};
}

Vector3 BSpline2::GetPoint(float u) const {
    const float v = 1 - u;
    // The weights add up to 1; at u = 0.5 they are 0.25, 0.5 and 0.25, so (0,0,0), (1,2,0),
    // (2,0,0) give (1, 1, 0).
    return _begin * v * v + _controlPoint * v * u * 2 + _end * u * u;
}

Vector3 BSpline2::GetForward(float u) const {
    return SplineSampling::GetForward(*this, u, _controlPoint, _controlPoint);
}

Vector3 BSpline2::GetNormal(float u) const {
    // Where the curve runs straight up or down this is the zero vector.
    return GetForward(u).Cross(Vector3::Up());
}

bool BSpline2::IsPointOnCurve(Vector3 point, float tolerance) const {
    return SplineSampling::IsPointOnCurve(*this, point, tolerance, {_begin, _controlPoint, _end});
}

bool BSpline2::Equals(const BSpline2& other) const {
    // The cached length is left out, since equal curves may differ in whether they were measured.
    return _begin == other._begin && _controlPoint == other._controlPoint && _end == other._end;
}

}  // namespace brask
