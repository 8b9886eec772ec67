#pragma once

#include <string>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector2Int.h"

namespace engine {

// A picture to draw: its size in pixels, the point it is placed by (a fraction
// of the size from the bottom left) and how many pixels make one world unit.
// Renderers share sprites through std::shared_ptr<const Sprite>.
struct Sprite {
    std::string name;
    Vector2Int size;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
};

}  // namespace engine
