#pragma once

#include <cstdint>

namespace server {

// A small seeded random generator whose numbers are the same on every platform and library,
// so that a battle and its bot can be replayed from their seed.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A number in 0 .. count - 1; count must be at least 1.
    std::uint32_t Below(std::uint32_t count) {
        return static_cast<std::uint32_t>(((Next() >> 32) * count) >> 32);
    }

private:
    std::uint64_t _state;
};

}  // namespace server
