#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector2Int.h"

struct SDL_Surface;

namespace engine {

// Turns SVG text into pixels: fills in its "{name}" placeholders, then rasterizes it at a
// scale of the size its root element asks for (width and height in pixels, else its
// viewBox). The pixels are 32-bit ARGB with straight alpha, the way SDL blends them.
class SvgRasterizer {
public:
    using Parameters = std::map<std::string, std::string, std::less<>>;
    using Surface = std::shared_ptr<SDL_Surface>;

    // The pixels of a part of a picture: `offset` is their top left in the whole picture, of
    // `size`. 32-bit with straight alpha in its top byte, in SDL's ARGB
    // or the rasterizer's own ABGR order.
    struct Part {
        Surface pixels;
        Vector2Int offset;
        Vector2Int size;
    };

    // Every "{name}" whose name is a key becomes the key's value; other braces stay as they are.
    static std::string Fill(std::string_view text, const Parameters& parameters);
    // The root element's width and height in pixels; none when it gives no size in pixels.
    static std::optional<Vector2> Size(std::string_view text);
    // Null, with the reason in `error`, when the text is no SVG that it can draw.
    static Surface Rasterize(std::string_view text, float scale, std::string& error);
    // How much of a picture RasterizePart draws: all of it, or only the region where a rough
    // drawing at a quarter of the scale finds that it shows, with a margin, the clear rest of
    // its canvas costing nothing.
    enum class Extent { Whole, Shown };

    // Like Rasterize, with the pixels Rasterize gives there, in the rasterizer's own order.
    static Part RasterizePart(std::string_view text, float scale, Extent extent,
                              std::string& error);
};

}  // namespace engine
