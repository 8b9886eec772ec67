/*
 * Fixes a real-time deadline at construction and polls against it. The deadline is tested first,
 * so the predicate is not called once time is up.
 */
#include "brask/animation/WaitUntilWithTimeout.h"

#include <utility>

#include "engine/core/Time.h"

namespace brask {

WaitUntilWithTimeout::WaitUntilWithTimeout(std::function<bool()> predicate, float timeout)
    : _predicate(std::move(predicate)), _deadline(engine::Time::RealtimeSinceStartup() + timeout) {}

bool WaitUntilWithTimeout::keepWaiting() {
    return engine::Time::RealtimeSinceStartup() < _deadline && !_predicate();
}

}  // namespace brask
