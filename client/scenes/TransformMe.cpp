/*
 * Adds a small turn to the local rotation on each update and, when the peak scale is above 1, runs
 * a timer that moves a uniform scale between 1 and the peak. The timer's end flips the direction,
 * so growing and shrinking alternate.
 */
#include "client/scenes/TransformMe.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"

namespace {

// A turn of `degrees` about `axis`, counter-clockwise looking down the axis.
engine::Quaternion AngleAxis(float degrees, engine::Vector3 axis) {
    const float length = axis.Magnitude();
    // A zero axis has no direction and would divide by zero below, so it means no turn.
    if (length == 0) return engine::Quaternion::Identity();
    const float half = degrees * std::numbers::pi_v<float> / 360;
    const engine::Vector3 v = axis * (std::sin(half) / length);
    return {v.x, v.y, v.z, std::cos(half)};
}

}  // namespace

void TransformMe::Update() {
    const float deltaTime = engine::Time::DeltaTime();
    engine::Transform& transform = GetTransform();
    const float degrees = _rotationSpeed * deltaTime * (_cw ? -1.f : 1.f);
    transform.SetLocalRotation(transform.LocalRotation() * AngleAxis(degrees, _axis));

    if (_scale <= 1) return;
    _currentLerpTime += deltaTime;
    if (_currentLerpTime > _scaleTime) {
        _currentLerpTime = 0;
        _scaleDirection = !_scaleDirection;
    }
    const float t = _currentLerpTime / _scaleTime;
    // With a peak of 1.08 and 0.8 seconds, 0.4 seconds in gives t = 0.5 and a scale of 1.04 either
    // way.
    _currentScale = _scaleDirection ? _scale + (1 - _scale) * t : 1 + (_scale - 1) * t;
    transform.SetLocalScale({_currentScale, _currentScale, _currentScale});
}
