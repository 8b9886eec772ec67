#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math/Vector2Int.h"

// One of the eight compass directions from a cell to its neighbour, or None (the cell
// itself), or Invalid. The bit of each direction is the one the server uses in arrow and
// wall sets; only the ten constants below ever exist.
class Direction {
public:
    static const Direction Invalid;
    static const Direction None;
    static const Direction N;
    static const Direction NE;
    static const Direction E;
    static const Direction SE;
    static const Direction S;
    static const Direction SW;
    static const Direction W;
    static const Direction NW;

    // Clockwise from north.
    static const std::array<Direction, 8> All;
    // The sides on which walls can stand.
    static const std::array<Direction, 4> All4;
    static const std::array<Direction, 9> AllAndNone;

    // Invalid for anything but the bit of a single direction or of None.
    static constexpr Direction FromMask(int32_t mask);
    // Invalid unless x and y are both in {-1, 0, 1}; None for (0, 0).
    static constexpr Direction FromDelta(int x, int y);
    static constexpr Direction FromDelta(engine::Vector2Int delta) {
        return FromDelta(delta.x, delta.y);
    }

    constexpr engine::Vector2Int Delta() const { return _delta; }

    constexpr Direction NextCW() const {
        return Rotated(((_mask << 1) & 255) | ((_mask >> 7) & 1));
    }
    constexpr Direction NextCW4() const {
        return Rotated(((_mask << 2) & 255) | ((_mask >> 6) & 3));
    }
    constexpr Direction NextCCW() const { return Rotated((_mask >> 1) | ((_mask & 1) << 7)); }
    constexpr Direction NextCCW4() const { return Rotated((_mask >> 2) | ((_mask & 3) << 6)); }
    constexpr Direction Negative() const {
        return Rotated((_mask << 4) <= 128 ? _mask << 4 : _mask >> 4);
    }

    std::string ToString() const { return std::string(_id); }

    constexpr bool operator==(const Direction& other) const { return _mask == other._mask; }

private:
    friend class DirectionMask;
    friend struct std::hash<Direction>;

    constexpr Direction(int32_t mask, std::string_view id, engine::Vector2Int delta)
        : _mask(mask), _id(id), _delta(delta) {}

    // The cell itself has no side to turn to: None stays None.
    constexpr Direction Rotated(int32_t mask) const {
        return _mask == None._mask ? None : FromMask(mask);
    }

    int32_t _mask;
    std::string_view _id;
    engine::Vector2Int _delta;
};

inline constexpr Direction Direction::Invalid{0, "", {0, 0}};
inline constexpr Direction Direction::None{256, " ", {0, 0}};
inline constexpr Direction Direction::N{1, "N", {0, 1}};
inline constexpr Direction Direction::NE{2, "NE", {1, 1}};
inline constexpr Direction Direction::E{4, "E", {1, 0}};
inline constexpr Direction Direction::SE{8, "SE", {1, -1}};
inline constexpr Direction Direction::S{16, "S", {0, -1}};
inline constexpr Direction Direction::SW{32, "SW", {-1, -1}};
inline constexpr Direction Direction::W{64, "W", {-1, 0}};
inline constexpr Direction Direction::NW{128, "NW", {-1, 1}};

inline constexpr std::array<Direction, 8> Direction::All{N, NE, E, SE, S, SW, W, NW};
inline constexpr std::array<Direction, 4> Direction::All4{N, E, S, W};
inline constexpr std::array<Direction, 9> Direction::AllAndNone{N, NE, E, SE, S, SW, W, NW, None};

constexpr Direction Direction::FromMask(int32_t mask) {
    for (const Direction& direction : AllAndNone) {
        if (direction._mask == mask) return direction;
    }
    return Invalid;
}

constexpr Direction Direction::FromDelta(int x, int y) {
    if (x < -1 || x > 1 || y < -1 || y > 1) return Invalid;
    // Columns x = 1, 0, -1; within a column the rows y = 1, 0, -1.
    constexpr Direction table[3][3] = {{NE, E, SE}, {N, None, S}, {NW, W, SW}};
    return table[1 - x][1 - y];
}

template <>
struct std::hash<Direction> {
    size_t operator()(const Direction& direction) const noexcept {
        return static_cast<size_t>(direction._mask);
    }
};
