#pragma once

#include <memory>
#include <string>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector2Int.h"

namespace engine {

class Texture;

// A picture to draw: its size in pixels, the point it is placed by (a fraction
// of the size from the bottom left) and how many pixels make one world unit.
// Renderers share sprites through std::shared_ptr<const Sprite>. The picture is
// the region of `texture` (an atlas page, usually) whose top-left pixel is
// `position` and whose size is `size`.
struct Sprite {
    std::string name;
    Vector2Int size;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    std::shared_ptr<Texture> texture;
    Vector2Int position;
};

}  // namespace engine
