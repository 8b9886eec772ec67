/*
 * Moves the object between two points in an endless routine, started on each enable. The _shaking
 * flag tells OnDisable whether a resting position has been taken and so can be restored.
 */
#include "client/scenes/ShakeMe.h"

#include "brask/animation/Easing.h"
#include "brask/animation/Tweener.h"
#include "engine/core/Transform.h"

void ShakeMe::OnEnable() {
    StartRoutine(Shake());
}

void ShakeMe::OnDisable() {
    if (_shaking) GetTransform().SetLocalPosition(_initialPosition);
    _shaking = false;
}

engine::Routine ShakeMe::Shake() {
    co_await engine::NextFrame();
    _initialPosition = GetTransform().LocalPosition();
    _shaking = true;
    const engine::Vector3 a = _initialPosition - _delta;
    const engine::Vector3 b = _initialPosition + _delta;
    // A leg takes half of _time: with the default of 1, half a second each way.
    const auto leg = [this](engine::Vector3 from, engine::Vector3 to) {
        return brask::Tweener(
            _time / 2,
            [this, from, to](float t) {
                GetTransform().SetLocalPosition(engine::Vector3::Lerp(from, to, t));
            },
            brask::Easing::CircEaseOut);
    };
    while (true) {
        co_await leg(a, b);
        co_await leg(b, a);
    }
}
