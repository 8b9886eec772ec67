#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "brask/animation/Easing.h"

namespace brask {

// A wait condition that animates: while a routine waits on it, it calls its
// update once per frame with the eased progress of its duration, from
// easing(0) on the first frame to exactly easing(duration) on the last.
class Tweener {
public:
    using EasingFunction = float (*)(float t, float b, float c, float d);
    using UpdateFunction = std::function<void(float progress)>;
    // Returning false ends the tween on that frame.
    using InterruptableUpdate = std::function<bool(float progress)>;
    // Called every frame; the tween lasts until it returns false.
    using InfinityUpdate = std::function<bool()>;

    // A realtime tween counts unscaled time; a null easing is linear.
    Tweener(float duration, UpdateFunction update, EasingFunction easing = Easing::Linear,
            bool realtime = false);
    // An update that returns a bool is an InterruptableUpdate.
    template <std::predicate<float> Update>
    Tweener(float duration, Update update, EasingFunction easing = Easing::Linear,
            bool realtime = false)
        : Tweener(duration, easing, realtime) {
        _interruptableTweenerUpdate = std::move(update);
    }
    explicit Tweener(float duration, EasingFunction easing = Easing::Linear, bool realtime = false);
    explicit Tweener(InfinityUpdate update, bool realtime = false);

    bool keepWaiting();

private:
    float _duration = 0;
    UpdateFunction _updateFunction;
    InterruptableUpdate _interruptableTweenerUpdate;
    InfinityUpdate _infinityTweenerUpdate;
    EasingFunction _easing = Easing::Linear;
    bool _realtime = false;
    float _time = 0;
};

}  // namespace brask
