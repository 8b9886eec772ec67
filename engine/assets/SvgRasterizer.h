#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math/Vector2.h"

struct SDL_Surface;

namespace engine {

// Turns SVG text into pixels: fills in its "{name}" placeholders, then rasterizes it at a
// scale of the size its root element asks for (width and height in pixels, else its
// viewBox). The pixels are 32-bit ARGB with straight alpha, the way SDL blends them.
class SvgRasterizer {
public:
    using Parameters = std::map<std::string, std::string, std::less<>>;
    using Surface = std::shared_ptr<SDL_Surface>;

    // Every "{name}" whose name is a key becomes the key's value; other braces stay as they are.
    static std::string Fill(std::string_view text, const Parameters& parameters);
    // The root element's width and height in pixels; none when it gives no size in pixels.
    static std::optional<Vector2> Size(std::string_view text);
    // Null, with the reason in `error`, when the text is no SVG that it can draw.
    static Surface Rasterize(std::string_view text, float scale, std::string& error);
};

}  // namespace engine
