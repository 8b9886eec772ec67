/*
 * Reports progress before advancing the clock, so the first call shows time 0 and the end is
 * reported before the wait finishes. An infinity update bypasses duration, easing and clock
 * altogether.
 */
#include "brask/animation/Tweener.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Time.h"

namespace brask {

Tweener::Tweener(float duration, UpdateFunction update, EasingFunction easing, bool realtime)
    : Tweener(duration, easing, realtime) {
    _updateFunction = std::move(update);
}

Tweener::Tweener(float duration, EasingFunction easing, bool realtime)
    : _duration(duration), _easing(easing ? easing : Easing::Linear), _realtime(realtime) {
    // The constructors taking an update delegate here, so they get the same check.
    if (duration <= 0) throw std::out_of_range("duration");
}

Tweener::Tweener(InfinityUpdate update, bool realtime)
    : _infinityTweenerUpdate(std::move(update)), _realtime(realtime) {}

bool Tweener::keepWaiting() {
    if (_infinityTweenerUpdate) return _infinityTweenerUpdate();
    const float progress = _easing(_time, 0, 1, _duration);
    if (_updateFunction) _updateFunction(progress);
    if (_interruptableTweenerUpdate && !_interruptableTweenerUpdate(progress)) return false;
    if (_time == _duration) return false;
    const float delta = _realtime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    // Clamping makes the equality test above exact: duration 1 with steps of 0.4 reports 0, 0.4,
    // 0.8 and 1.
    _time = std::clamp(_time + delta, 0.0f, _duration);
    return true;
}

}  // namespace brask
