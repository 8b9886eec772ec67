#include "engine/assets/SvgRasterizer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/render/TextureAtlas.h"

namespace engine {

namespace {

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The opening tag of the root element, without its angle brackets.
std::string_view RootTag(std::string_view text) {
    for (size_t at = text.find("<svg"); at != std::string_view::npos;
         at = text.find("<svg", at + 1)) {
        const size_t name = at + 4;
        if (name < text.size() && !IsSpace(text[name]) && text[name] != '>') continue;
        const size_t end = text.find('>', name);
        if (end == std::string_view::npos) return {};
        return text.substr(name, end - name);
    }
    return {};
}

std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || !IsSpace(tag[at - 1])) continue;
        size_t i = at + name.size();
        while (i < tag.size() && IsSpace(tag[i]))
            ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && IsSpace(tag[i]))
            ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        const size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

// Reads a number at the front of `text` and drops it, with the spaces and a comma after it.
std::optional<float> TakeNumber(std::string_view& text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc()) return std::nullopt;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    while (!text.empty() && (IsSpace(text.front()) || text.front() == ','))
        text.remove_prefix(1);
    return value;
}

// A length in pixels: a plain number or one with "px".
std::optional<float> Pixels(std::optional<std::string_view> attribute) {
    if (!attribute) return std::nullopt;
    std::string_view text = *attribute;
    const auto value = TakeNumber(text);
    if (!value || !(text.empty() || text == "px")) return std::nullopt;
    return value;
}

// Only bounding-box gradients may give lengths in percent: any other percentage is of the
// viewport, which drawing a part changes.
bool PercentOfViewport(std::string_view text) {
    for (size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1)) {
        const size_t open = text.rfind('<', at);
        if (open == std::string_view::npos) return true;
        const std::string_view tag = text.substr(open + 1);
        if (!tag.starts_with("linearGradient") && !tag.starts_with("radialGradient") &&
            !tag.starts_with("stop"))
            return true;
    }
    return text.find("userSpaceOnUse") != std::string_view::npos;
}

std::string Number(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// The root's viewBox, or the box of its size when it has none, so long as it scales both axes
// alike: only then does a part drawn alone look as it does in the whole picture.
std::optional<std::array<double, 4>> UniformViewBox(std::string_view text, engine::Vector2 size) {
    std::array<double, 4> box{0, 0, size.x, size.y};
    if (auto viewBox = Attribute(RootTag(text), "viewBox")) {
        for (double& number : box) {
            const auto value = TakeNumber(*viewBox);
            if (!value) return std::nullopt;
            number = *value;
        }
    }
    if (box[2] <= 0 || box[3] <= 0 || std::abs(box[2] / size.x * size.y / box[3] - 1) > 1e-4)
        return std::nullopt;
    return box;
}

// The text with its root element sized to `part` of the picture drawn at `pixels` per pixel
// of its size, and its viewBox narrowed to match.
std::string Narrowed(std::string_view text, const std::array<double, 4>& box, engine::Vector2 size,
                     double pixels, const engine::TextureAtlas::Region& part) {
    const std::string_view tag = RootTag(text);
    std::string root(tag);
    for (std::string_view name : {"width", "height", "viewBox"}) {
        if (const auto value = Attribute(root, name)) {
            const auto valueAt = static_cast<size_t>(value->data() - root.data());
            const size_t from = root.rfind(name, valueAt);
            root.erase(from, valueAt + value->size() + 1 - from);
        }
    }
    const double perUnit = pixels * size.x / box[2];
    root += " width=\"" + Number(part.width / pixels) + "\" height=\"" +
            Number(part.height / pixels) + "\" viewBox=\"" + Number(box[0] + part.x / perUnit) +
            " " + Number(box[1] + part.y / perUnit) + " " + Number(part.width / perUnit) + " " +
            Number(part.height / perUnit) + "\"";
    const size_t start = static_cast<size_t>(tag.data() - text.data());
    return std::string(text.substr(0, start)) + root + std::string(text.substr(start + tag.size()));
}

// The picture at `width` × `height` pixels, in the rasterizer's own pixel format.
SvgRasterizer::Surface Draw(std::string_view text, int width, int height, std::string& error) {
    SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* pixels = source ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr;
    if (source) SDL_RWclose(source);
    if (!pixels) {
        error = SDL_GetError();
        return nullptr;
    }
    return SvgRasterizer::Surface(pixels, SDL_FreeSurface);
}

// The picture's size in pixels at the scale; none, with the reason, when it gives none.
std::optional<engine::Vector2Int> PixelSize(std::optional<engine::Vector2> size, float scale,
                                            std::string& error) {
    if (!size) {
        error = "the root element gives no width and height in pixels";
        return std::nullopt;
    }
    return engine::Vector2Int{std::max(1, static_cast<int>(std::ceil(size->x * scale))),
                              std::max(1, static_cast<int>(std::ceil(size->y * scale)))};
}

// The scale the rasterizer draws a picture of `size` at when asked for `pixels`, and the size
// it then makes, which rounding may make a pixel larger than asked: worked out in floats, as
// it does.
std::pair<float, engine::Vector2Int> DrawnAt(engine::Vector2 size, engine::Vector2Int pixels) {
    const float scale =
        std::min(static_cast<float>(pixels.x) / size.x, static_cast<float>(pixels.y) / size.y);
    return {
        scale,
        {static_cast<int>(std::ceil(size.x * scale)), static_cast<int>(std::ceil(size.y * scale))}};
}

}  // namespace

std::string SvgRasterizer::Fill(std::string_view text, const Parameters& parameters) {
    std::string filled;
    filled.reserve(text.size());
    size_t from = 0;
    for (size_t open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', from)) {
        const size_t close = text.find('}', open + 1);
        if (close == std::string_view::npos) break;
        const auto value = parameters.find(text.substr(open + 1, close - open - 1));
        if (value == parameters.end()) {
            filled.append(text.substr(from, open + 1 - from));
            from = open + 1;
            continue;
        }
        filled.append(text.substr(from, open - from));
        filled.append(value->second);
        from = close + 1;
    }
    filled.append(text.substr(from));
    return filled;
}

std::optional<Vector2> SvgRasterizer::Size(std::string_view text) {
    const std::string_view tag = RootTag(text);
    std::optional<float> width = Pixels(Attribute(tag, "width"));
    std::optional<float> height = Pixels(Attribute(tag, "height"));
    if (auto viewBox = Attribute(tag, "viewBox"); viewBox && (!width || !height)) {
        std::array<std::optional<float>, 4> box;
        for (auto& number : box)
            number = TakeNumber(*viewBox);
        if (!width) width = box[2];
        if (!height) height = box[3];
    }
    if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    return Vector2{*width, *height};
}

SvgRasterizer::Surface SvgRasterizer::Rasterize(std::string_view text, float scale,
                                                std::string& error) {
    const auto size = PixelSize(Size(text), scale, error);
    if (!size) return nullptr;
    SDL_Surface* pixels = nullptr;
    if (const Surface drawn = Draw(text, size->x, size->y, error)) {
        // In the atlas pages' format, so that packing the picture is a plain copy.
        pixels = SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0);
        if (!pixels) error = SDL_GetError();
    }
    return pixels ? Surface(pixels, SDL_FreeSurface) : nullptr;
}

SvgRasterizer::Part SvgRasterizer::RasterizePart(std::string_view text, float scale, Extent extent,
                                                 std::string& error) {
    // Below this many pixels the rough drawing would cost about what it saves.
    constexpr int SmallArea = 96 * 96;
    constexpr int Rough = 4;
    const auto whole = Size(text);
    const auto asked = PixelSize(whole, scale, error);
    if (!asked) return {};
    const auto box = extent == Extent::Whole || PercentOfViewport(text)
                         ? std::nullopt
                         : UniformViewBox(text, *whole);
    if (!box || asked->x * asked->y < SmallArea) {
        const Surface drawn = Draw(text, asked->x, asked->y, error);
        return {drawn, {0, 0}, drawn ? Vector2Int{drawn->w, drawn->h} : *asked};
    }
    const auto drawnAt = DrawnAt(*whole, *asked);
    const double perPixel = drawnAt.first;
    const Vector2Int size = drawnAt.second;
    TextureAtlas::Region part{0, 0, size.x, size.y};
    const Vector2Int roughSize{(asked->x + Rough - 1) / Rough, (asked->y + Rough - 1) / Rough};
    const Surface rough = Draw(text, roughSize.x, roughSize.y, error);
    if (!rough) return {};
    const TextureAtlas::Region shown = TextureAtlas::Showing(rough.get());
    // A rough pixel stands for `per` pixels on each axis; one more on every side takes in
    // what only touched its neighbour. A faint detail may leave no mark on the rough
    // drawing, so one that seems clear is drawn whole.
    const double per = perPixel / DrawnAt(*whole, roughSize).first;
    if (shown.width > 0) {
        part.x = std::max(0, static_cast<int>(std::floor((shown.x - 1) * per)) - 1);
        part.y = std::max(0, static_cast<int>(std::floor((shown.y - 1) * per)) - 1);
        part.width =
            std::min(size.x, static_cast<int>(std::ceil((shown.x + shown.width + 1) * per)) + 1) -
            part.x;
        part.height =
            std::min(size.y, static_cast<int>(std::ceil((shown.y + shown.height + 1) * per)) + 1) -
            part.y;
    }
    const Surface drawn =
        part.width == size.x && part.height == size.y
            ? Draw(text, asked->x, asked->y, error)
            : Draw(Narrowed(text, *box, *whole, perPixel, part), part.width, part.height, error);
    if (!drawn || (drawn->w <= part.width && drawn->h <= part.height))
        return {drawn, {part.x, part.y}, size};
    // Rounding may draw a pixel more than asked, past the part's edge: left out.
    SDL_Surface* kept = SDL_CreateRGBSurfaceWithFormatFrom(
        drawn->pixels, std::min(drawn->w, part.width), std::min(drawn->h, part.height), 32,
        drawn->pitch, drawn->format->format);
    if (!kept) error = SDL_GetError();
    return {kept ? Surface(kept, [drawn](SDL_Surface* view) { SDL_FreeSurface(view); }) : nullptr,
            {part.x, part.y},
            size};
}

}  // namespace engine
