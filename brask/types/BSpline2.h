#pragma once

#include "engine/core/math/Vector3.h"

namespace brask {

// A quadratic Bézier flight path from Begin through the pull of ControlPoint to End,
// remembering its approximate length until a point changes.
class BSpline2 {
public:
    BSpline2(engine::Vector3 begin, engine::Vector3 controlPoint, engine::Vector3 end);

    engine::Vector3 Begin() const { return _begin; }
    void SetBegin(engine::Vector3 begin);
    engine::Vector3 ControlPoint() const { return _controlPoint; }
    void SetControlPoint(engine::Vector3 controlPoint);
    engine::Vector3 End() const { return _end; }
    void SetEnd(engine::Vector3 end);

    // The length of the polyline through u = 0, 0.1, ..., 1.
    float Length() const;
    // The same path travelled from End to Begin.
    BSpline2 Reversed() const;

    // u outside [0, 1] extrapolates.
    engine::Vector3 GetPoint(float u) const;
    // Not normalised.
    engine::Vector3 GetForward(float u) const;
    engine::Vector3 GetNormal(float u) const;
    bool IsPointOnCurve(engine::Vector3 point, float tolerance) const;

    bool Equals(const BSpline2& other) const;

private:
    mutable float _lenght;
    engine::Vector3 _begin;
    engine::Vector3 _controlPoint;
    engine::Vector3 _end;
};

}  // namespace brask
