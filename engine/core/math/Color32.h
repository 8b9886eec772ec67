#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/math/Color.h"

namespace engine {

// A colour with one byte per channel (straight alpha), as mesh vertices and
// pixels store it.
struct Color32 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Channels outside 0..1 are clamped.
    constexpr explicit Color32(const Color& c)
        : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    // Perceived brightness (BT.601 weights), as grey looks use it.
    constexpr uint8_t Luma() const {
        return static_cast<uint8_t>((77 * r + 150 * g + 29 * b) >> 8);
    }
    constexpr bool operator==(const Color32&) const = default;

private:
    static constexpr uint8_t ToByte(float v) {
        return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
    }
};

}  // namespace engine
