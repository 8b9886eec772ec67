#pragma once

namespace engine {

// A colour with straight (not premultiplied) alpha, each channel from 0 to 1;
// tints of sprites and images. The default is opaque white: no tint.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
