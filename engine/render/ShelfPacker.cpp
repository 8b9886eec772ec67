/*
 * Places a rectangle on a close-fitting open shelf first, then on a new shelf at the bottom, and
 * on a shelf that wastes height only when the page has no height left for a new one.
 */
#include "engine/render/ShelfPacker.h"

namespace engine {

std::optional<Vector2Int> ShelfPacker::Insert(int width, int height) {
    if (width <= 0 || height <= 0 || width > _width || height > _height) return std::nullopt;
    Shelf* shelf = BestShelf(width, height, true);
    if (!shelf && _bottom + height <= _height) {
        _shelves.push_back({_bottom, height, 0});
        _bottom += height;
        shelf = &_shelves.back();
    }
    if (!shelf) shelf = BestShelf(width, height, false);
    if (!shelf) return std::nullopt;
    const Vector2Int corner{shelf->used, shelf->y};
    shelf->used += width;
    return corner;
}

void ShelfPacker::Clear() {
    _shelves.clear();
    _bottom = 0;
}

// In a shelf 20 high, a rectangle 14 high still counts as snug (140 against 140), while one 13
// high does not (130).
ShelfPacker::Shelf* ShelfPacker::BestShelf(int width, int height, bool snug) {
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        if (shelf.height < height || shelf.used + width > _width) continue;
        // Snug: the rectangle fills at least 70% of the shelf's height.
        if (snug && height * 10 < shelf.height * 7) continue;
        if (!best || shelf.height < best->height) best = &shelf;
    }
    return best;
}

}  // namespace engine
