#pragma once

#include <algorithm>

// The pause before asking a server that answered with an error once more: half a second at
// first, twice as long after each further error, at most 15 seconds; a good answer starts
// it over.
class RetryPause {
public:
    static constexpr float First = 0.5f;
    static constexpr float Longest = 15;

    // The pause to wait now; the next one is longer.
    float Next() {
        const float pause = _next;
        _next = std::min(_next * 2, Longest);
        return pause;
    }
    void Reset() { _next = First; }

private:
    float _next = First;
};
