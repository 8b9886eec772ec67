/*
 * Exact integer arithmetic on grid cells, where a difference serves as an offset: (3, 5) - (2, 5)
 * gives (1, 0).
 */
#pragma once

namespace engine {

// A cell of an integer grid.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr bool operator==(const Vector2Int&) const = default;
};

}  // namespace engine
