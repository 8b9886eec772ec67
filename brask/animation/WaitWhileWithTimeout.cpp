/*
 * Polls a predicate against a real-time deadline fixed at construction. Once the deadline has
 * passed, the wait ends without calling the predicate.
 */
#include "brask/animation/WaitWhileWithTimeout.h"

#include <utility>

#include "engine/core/Time.h"

namespace brask {

WaitWhileWithTimeout::WaitWhileWithTimeout(std::function<bool()> predicate, float timeout)
    : _predicate(std::move(predicate)), _deadline(engine::Time::RealtimeSinceStartup() + timeout) {}

bool WaitWhileWithTimeout::keepWaiting() {
    return engine::Time::RealtimeSinceStartup() < _deadline && _predicate();
}

}  // namespace brask
