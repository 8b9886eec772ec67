#pragma once

#include "engine/core/math/Vector3.h"

namespace engine {

// A half-line from an origin along a direction.
struct Ray {
    Vector3 origin;
    Vector3 direction;
};

}  // namespace engine
