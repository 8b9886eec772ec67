#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"

// Spins its object steadily about an axis and, if asked, makes it pulse in size.
class TransformMe : public engine::Component {
public:
    // Degrees per second.
    void SetRotationSpeed(float speed) { _rotationSpeed = speed; }
    // Seconds per half pulse.
    void SetScaleTime(float time) { _scaleTime = time; }
    void SetAxis(engine::Vector3 axis) { _axis = axis; }
    void SetCw(bool cw) { _cw = cw; }
    // The pulse's peak scale; no pulse unless above 1.
    void SetScale(float scale) { _scale = scale; }

protected:
    void Update() override;

private:
    float _rotationSpeed = 0;
    float _scaleTime = 1;
    engine::Vector3 _axis{0, 0, 1};
    bool _cw = false;
    float _scale = 1;
    float _currentScale = 1;
    float _currentLerpTime = 0;
    bool _scaleDirection = false;
};
