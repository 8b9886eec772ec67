/*
 * Value arithmetic for 2D vectors, usable in constant expressions except where a square root is
 * needed. The compound operators are built on the plain ones.
 */
#pragma once

#include <cmath>

namespace engine {

// A point or direction in the plane, single precision.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    // Compares exactly, with no tolerance for rounding.
    constexpr bool operator==(const Vector2&) const = default;

    constexpr float Dot(Vector2 o) const { return x * o.x + y * o.y; }
    float Magnitude() const { return std::sqrt(Dot(*this)); }
    // Saves the square root when comparing lengths, but the limit must be squared too: (3, 4)
    // gives 25, where Magnitude gives 5.
    constexpr float SqrMagnitude() const { return Dot(*this); }
};

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

}  // namespace engine
