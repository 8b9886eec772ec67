#pragma once

namespace engine {

// Padding inside a rectangle, one value per side.
struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    constexpr float Horizontal() const { return left + right; }
    constexpr float Vertical() const { return top + bottom; }
};

}  // namespace engine
