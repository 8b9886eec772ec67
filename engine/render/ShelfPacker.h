#pragma once

#include <optional>
#include <vector>

#include "engine/core/math/Vector2Int.h"

namespace engine {

// Finds room for rectangles on a page, row by row: a rectangle goes on the shelf (row) that
// fits it with the least height to spare, and opens a new shelf below the last when every
// open shelf would waste too much of its height or has no room left.
class ShelfPacker {
public:
    ShelfPacker(int width, int height) : _width(width), _height(height) {}

    // The top-left corner given to the rectangle, or none when the page has no room for it.
    std::optional<Vector2Int> Insert(int width, int height);
    void Clear();
    int Height() const { return _height; }

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };

    // The open shelf with room that spares the least height; only snug ones when `snug`.
    Shelf* BestShelf(int width, int height, bool snug);

    int _width;
    int _height;
    int _bottom = 0;
    std::vector<Shelf> _shelves;
};

}  // namespace engine
