#pragma once

#include <functional>

namespace brask {

// A wait condition that lasts while the predicate holds, but ends at the latest when
// the timeout (in real seconds from construction) has passed.
class WaitWhileWithTimeout {
public:
    WaitWhileWithTimeout(std::function<bool()> predicate, float timeout);

    bool keepWaiting();

private:
    std::function<bool()> _predicate;
    double _deadline;
};

}  // namespace brask
