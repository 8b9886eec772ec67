#pragma once

#include "engine/core/math/Vector3.h"

namespace brask {

// A cubic Bézier flight path from Begin to End shaped by ControlPointA and then
// ControlPointB, remembering its approximate length until a point changes.
class BSpline3 {
public:
    BSpline3(engine::Vector3 begin, engine::Vector3 controlPointA, engine::Vector3 controlPointB,
             engine::Vector3 end);

    engine::Vector3 Begin() const { return _begin; }
    void SetBegin(engine::Vector3 begin);
    engine::Vector3 ControlPointA() const { return _controlPointA; }
    void SetControlPointA(engine::Vector3 controlPointA);
    engine::Vector3 ControlPointB() const { return _controlPointB; }
    void SetControlPointB(engine::Vector3 controlPointB);
    engine::Vector3 End() const { return _end; }
    void SetEnd(engine::Vector3 end);

    // The length of the polyline through u = 0, 0.1, ..., 1.
    float Length() const;
    // The same path travelled from End to Begin.
    BSpline3 Reversed() const;

    // u outside [0, 1] extrapolates.
    engine::Vector3 GetPoint(float u) const;
    // Not normalised.
    engine::Vector3 GetForward(float u) const;
    engine::Vector3 GetNormal(float u) const;
    bool IsPointOnCurve(engine::Vector3 point, float tolerance) const;

    bool Equals(const BSpline3& other) const;

private:
    mutable float _lenght;
    engine::Vector3 _begin;
    engine::Vector3 _controlPointA;
    engine::Vector3 _controlPointB;
    engine::Vector3 _end;
};

}  // namespace brask
