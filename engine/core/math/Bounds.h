#pragma once

#include "engine/core/math/Vector3.h"

namespace engine {

// An axis-aligned box given by its centre and extents (half its size).
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
