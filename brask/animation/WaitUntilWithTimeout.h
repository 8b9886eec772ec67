#pragma once

#include <functional>

namespace brask {

// A wait condition that ends once the predicate holds, or at the latest when
// the timeout (in real seconds from construction) has passed.
class WaitUntilWithTimeout {
public:
    WaitUntilWithTimeout(std::function<bool()> predicate, float timeout);

    bool keepWaiting();

private:
    std::function<bool()> _predicate;
    double _deadline;
};

}  // namespace brask
