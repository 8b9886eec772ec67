#pragma once

#include <algorithm>
#include <chrono>

namespace server {

// A pause that doubles each time something fails again, from `first` up to `longest`, and
// starts over once it succeeds.
class Backoff {
public:
    Backoff(std::chrono::milliseconds first, std::chrono::milliseconds longest)
        : _first(first), _longest(longest), _next(first) {}

    // The pause before the next try.
    std::chrono::milliseconds Next() {
        const std::chrono::milliseconds pause = _next;
        _next = std::min(_next * 2, _longest);
        return pause;
    }
    void Reset() { _next = _first; }

private:
    const std::chrono::milliseconds _first;
    const std::chrono::milliseconds _longest;
    std::chrono::milliseconds _next;
};

}  // namespace server
