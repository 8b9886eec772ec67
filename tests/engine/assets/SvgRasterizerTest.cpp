/*
 * Checks the steps from SVG text to pixels: filling placeholders, finding the size, drawing the
 * whole picture and drawing only the part that shows. The text steps are tables of inputs and
 * expected results. The part drawing is held against the whole drawing pixel by pixel, with
 * everything outside the part taken as clear. Colours are compared premultiplied, because the
 * colour of a clear pixel means nothing.
 */
#include "engine/assets/SvgRasterizer.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/math/Color32.h"

using engine::SvgRasterizer;

namespace {

// A pixel of a drawing, premultiplied, whatever its channel order: clear pixels compare equal
// whatever colour they keep.
engine::Color32 Premultiplied(const SDL_Surface* pixels, int x, int y) {
    const auto* row = static_cast<const uint8_t*>(pixels->pixels) + y * pixels->pitch;
    engine::Color32 c;
    SDL_GetRGBA(reinterpret_cast<const uint32_t*>(row)[x], pixels->format, &c.r, &c.g, &c.b, &c.a);
    // The product is computed as int, so it cannot overflow a byte before the division; 255 at
    // alpha 128 gives 128, and any colour at alpha 0 gives 0.
    const auto times = [&](uint8_t v) { return static_cast<uint8_t>(v * c.a / 255); };
    return {times(c.r), times(c.g), times(c.b), c.a};
}

std::string Svg(const std::string& root, const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + root + ">" + body + "</svg>";
}

}  // namespace

struct FillCase {
    std::string text;
    std::string expected;
};

// Braces that do not enclose a known name are copied as they are, so style rules in a picture
// survive. In the doubled braces only the inner pair is replaced, which leaves the outer pair
// around 90.
TEST(SvgRasterizerTest, FillReplacesKnownPlaceholdersOnly) {
    const SvgRasterizer::Parameters parameters{{"angle", "90"}, {"color", "#fff"}};
    const FillCase cases[] = {
        {"rotate({angle}) fill={color}", "rotate(90) fill=#fff"},
        {"{angle}{angle}", "9090"},
        {"{unknown} {angle}", "{unknown} 90"},
        {"{{angle}}", "{90}"},
        {"a { b: c; } {angle", "a { b: c; } {angle"},
        {"", ""},
    };
    for (const FillCase& c : cases)
        EXPECT_EQ(SvgRasterizer::Fill(c.text, parameters), c.expected) << c.text;
}

// The size expected from the text of a root element; empty where the text gives no usable size.
struct SizeCase {
    std::string root;
    std::optional<engine::Vector2> expected;
};

// Each side is looked up on its own: with width 100 and a view box of 50 by 40, the height falls
// back to 40. A tag inside a comment and the stroke-width attribute must not be mistaken for the
// real ones. Percentages, centimetres and a zero side give no size.
TEST(SvgRasterizerTest, SizeComesFromWidthAndHeightElseTheViewBox) {
    const SizeCase cases[] = {
        {R"(<svg width="64" height="32">)", engine::Vector2{64, 32}},
        {R"(<svg height='10px' width='20.5px'>)", engine::Vector2{20.5f, 10}},
        {R"(<svg viewBox="-32 -16 64 32">)", engine::Vector2{64, 32}},
        {R"(<svg viewBox="0,0,50,40" width="100">)", engine::Vector2{100, 40}},
        {R"(<?xml version="1.0"?><!-- <svgx> --><svg stroke-width="3" width="8" height="9">)",
         engine::Vector2{8, 9}},
        {R"(<svg width="100%" height="100%">)", std::nullopt},
        {R"(<svg width="2cm" height="1cm">)", std::nullopt},
        {R"(<svg width="0" height="10">)", std::nullopt},
        {R"(<svg>)", std::nullopt},
        {R"(no svg here)", std::nullopt},
    };
    for (const SizeCase& c : cases) {
        const auto size = SvgRasterizer::Size(c.root);
        // Stops here if only one of the two has a value, so both can be read below.
        ASSERT_EQ(size.has_value(), c.expected.has_value()) << c.root;
        if (size) EXPECT_EQ(*size, *c.expected) << c.root;
    }
}

TEST(SvgRasterizerTest, RasterizeSaysWhyItCannotDraw) {
    std::string error;
    // A failed drawing returns null and leaves the reason in error.
    EXPECT_EQ(SvgRasterizer::Rasterize("<svg></svg>", 1, error), nullptr);
    EXPECT_NE(error.find("width and height"), std::string::npos) << error;
}

// A picture, the scale to draw it at, and whether cropping should pay off.
struct PartCase {
    std::string what;
    std::string svg;
    float scale;
    // Whether only a part of the canvas is drawn.
    bool smaller;
};

TEST(SvgRasterizerTest, PartHoldsAllThatShowsWithThePixelsOfTheWholeDrawing) {
    // With the view box starting at -200, -150 the disc's centre falls on pixel 350, 90 of a 400
    // by 300 canvas. The small rectangle beside it is faint, at opacity 0.2, and must still be
    // inside the part.
    const std::string disc = R"(<circle cx="150" cy="-60" r="14" fill="#3080ff" stroke="#102040"
        stroke-width="3"/><rect x="120" y="-90" width="4" height="4" fill="#fff" opacity="0.2"/>)";
    // The gradient covers the whole canvas, so there is nothing to cut away.
    const std::string sheet =
        R"svg(<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0"
        stop-color="#204060"/><stop offset="1" stop-color="#f0c080"/></linearGradient></defs>
        <rect x="0" y="0" width="1200" height="900" fill="url(#g)"/>
        <path d="M100 850 L600 40 L1100 850 Z" fill="#c04020" stroke="#000" stroke-width="7"/>)svg";
    // The first four cases show the same disc in a small area, which must be cropped at each
    // scale. The translate in the fourth does the work of the view box. The last three must come
    // out as the whole canvas or close to it, even though two of them show only a small rectangle.
    const PartCase cases[] = {
        {"a small disc far from the centre",
         Svg(R"(width="400" height="300" viewBox="-200 -150 400 300")", disc), 1, true},
        {"on a 1080 pixel high screen",
         Svg(R"(width="400" height="300" viewBox="-200 -150 400 300")", disc), 1080.f / 1280, true},
        {"on a larger screen", Svg(R"(width="400" height="300" viewBox="-200 -150 400 300")", disc),
         1.5f, true},
        {"without a viewBox",
         Svg(R"(width="400" height="300")", "<g transform=\"translate(200 150)\">" + disc + "</g>"),
         1, true},
        {"a picture that shows all over", Svg(R"(width="1200" height="900")", sheet), 1, false},
        {"lengths in percent of the viewport",
         Svg(R"(width="400" height="300")",
             R"(<rect x="10" y="10" width="5%" height="5%" fill="#fff"/>)"),
         1, false},
        {"a viewBox that stretches one axis",
         Svg(R"(width="400" height="300" viewBox="0 0 300 300")",
             R"(<rect x="10" y="10" width="20" height="20" fill="#fff"/>)"),
         1, false},
    };
    for (const PartCase& c : cases) {
        std::string error;
        const auto whole = SvgRasterizer::Rasterize(c.svg, c.scale, error);
        const auto part =
            SvgRasterizer::RasterizePart(c.svg, c.scale, SvgRasterizer::Extent::Shown, error);
        ASSERT_TRUE(whole && part.pixels) << c.what << ": " << error;
        // size is that of the whole canvas, also when the pixels cover only a part of it.
        EXPECT_EQ(part.size, engine::Vector2Int(whole->w, whole->h)) << c.what;
        // Smaller means less than half the canvas's area. The disc and its rectangle span about 46
        // by 46 pixels at scale 1, far below half of 400 * 300.
        EXPECT_EQ(part.pixels->w * part.pixels->h * 2 < whole->w * whole->h, c.smaller) << c.what;
        int wrong = 0;
        for (int y = 0; y < whole->h; ++y) {
            for (int x = 0; x < whole->w; ++x) {
                // The offset is the part's top left corner on the canvas, so subtracting it turns
                // a canvas pixel into one of the part.
                const int px = x - part.offset.x, py = y - part.offset.y;
                const bool inside =
                    px >= 0 && py >= 0 && px < part.pixels->w && py < part.pixels->h;
                // Every canvas pixel is compared, also outside the part, so anything visible that
                // was cut off counts as wrong.
                const engine::Color32 a = Premultiplied(whole.get(), x, y);
                const engine::Color32 b =
                    inside ? Premultiplied(part.pixels.get(), px, py) : engine::Color32{0, 0, 0, 0};
                // An edge that enters the part from above is followed from there rather than
                // from the canvas's top, so its pixels may round a step or two apart.
                const int apart = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g),
                                            std::abs(a.b - b.b), std::abs(a.a - b.a)});
                // wrong rises only for pixels beyond the tolerance, and only the first one is
                // reported; the total is checked after the loops.
                if (apart > 16 && wrong++ == 0) {
                    ADD_FAILURE() << c.what << ": at " << x << "," << y << " alpha " << int(a.a)
                                  << " drawn " << int(b.a);
                }
            }
        }
        EXPECT_EQ(wrong, 0) << c.what;
    }
}

// With opacity 0 nothing shows that could bound a part, so the result is the full 200 by 200
// canvas at offset 0, not an empty picture or an error.
TEST(SvgRasterizerTest, PictureThatSeemsClearIsDrawnWhole) {
    const std::string faint =
        Svg(R"(width="200" height="200")",
            R"(<rect x="20" y="20" width="160" height="160" fill="#fff" opacity="0"/>)");
    std::string error;
    const auto part = SvgRasterizer::RasterizePart(faint, 1, SvgRasterizer::Extent::Shown, error);
    ASSERT_TRUE(part.pixels) << error;
    EXPECT_EQ(part.offset, engine::Vector2Int(0, 0));
    EXPECT_EQ(part.pixels->w, 200);
    EXPECT_EQ(part.pixels->h, 200);
}
