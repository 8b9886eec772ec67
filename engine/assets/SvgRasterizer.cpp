#include "engine/assets/SvgRasterizer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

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
    const auto size = Size(text);
    if (!size) {
        error = "the root element gives no width and height in pixels";
        return nullptr;
    }
    const int width = std::max(1, static_cast<int>(std::ceil(size->x * scale)));
    const int height = std::max(1, static_cast<int>(std::ceil(size->y * scale)));
    SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* pixels = source ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr;
    if (source) SDL_RWclose(source);
    // In the atlas pages' format, so that packing the picture is a plain copy.
    if (pixels && pixels->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(pixels);
        pixels = converted;
    }
    if (!pixels) {
        error = SDL_GetError();
        return nullptr;
    }
    return Surface(pixels, SDL_FreeSurface);
}

}  // namespace engine
