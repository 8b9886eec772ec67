#pragma once

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Vector3.h"

namespace brask {

// Operations on axis-aligned boxes that the box type itself leaves out.
class BoundsExtensions {
public:
    // The point of the box nearest to `position`: each coordinate clamped into the box on its axis.
    static engine::Vector3 Clamp(const engine::Bounds& box, engine::Vector3 position);
};

}  // namespace brask
