#pragma once

#include <memory>
#include <string>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector2Int.h"

namespace engine {

class Texture;

// A picture to draw: its size in pixels, the point it is placed by (a fraction
// of the size from the bottom left) and how many pixels make one world unit.
// Renderers share sprites through std::shared_ptr<const Sprite>. The clear rows and
// columns around the picture may be left out of `texture` (an atlas page, usually):
// what is kept is the region whose top-left pixel is `position`, and which starts
// `trimTopLeft` pixels into the picture and ends `trimBottomRight` pixels before its
// far corner. `size` stays the whole picture's, so sprites are laid out and placed as
// if nothing had been cut.
struct Sprite {
    std::string name;
    Vector2Int size;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    std::shared_ptr<Texture> texture;
    Vector2Int position;
    Vector2Int trimTopLeft;
    Vector2Int trimBottomRight;

    Vector2Int TrimmedSize() const { return size - trimTopLeft - trimBottomRight; }
    // A fully clear picture: nothing of it was kept, nothing is drawn.
    bool Empty() const { return TrimmedSize().x <= 0 || TrimmedSize().y <= 0; }
};

}  // namespace engine
