#include "engine/render/TextureAtlas.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <stdexcept>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

uint32_t* Row(const SDL_Surface* pixels, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels->pixels) + y * pixels->pitch);
}

// The part of the picture to copy in.
TextureAtlas::Region Kept(const TextureAtlas::Picture& picture) {
    const SDL_Surface* pixels = picture.pixels;
    if (!pixels) throw std::invalid_argument("An atlas picture needs pixels");
    const auto kept = picture.shown.value_or(TextureAtlas::Region{0, 0, pixels->w, pixels->h});
    if (kept.width <= 0 || kept.height <= 0) return {};
    if (kept.x < 0 || kept.y < 0 || kept.x + kept.width > pixels->w ||
        kept.y + kept.height > pixels->h)
        throw std::invalid_argument("An atlas picture's shown part lies outside it");
    return kept;
}

// The sprite of the picture's kept part, before it is given a place on a page.
std::shared_ptr<Sprite> Cut(const TextureAtlas::Picture& picture,
                            const TextureAtlas::Region& kept) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = picture.name;
    sprite->size = {picture.pixels->w, picture.pixels->h};
    sprite->pivot = picture.pivot;
    sprite->pixelsPerUnit = picture.pixelsPerUnit;
    sprite->trimTopLeft = {kept.x, kept.y};
    sprite->trimBottomRight = sprite->size - Vector2Int{kept.x + kept.width, kept.y + kept.height};
    return sprite;
}

}  // namespace

TextureAtlas::TextureAtlas(std::string name, Vector2Int pageSize, int padding)
    : _name(std::move(name)), _pageSize(pageSize), _padding(padding) {}

TextureAtlas::~TextureAtlas() = default;

TextureAtlas::Region TextureAtlas::Showing(const SDL_Surface* pixels) {
    if (pixels->format->format != SDL_PIXELFORMAT_ARGB8888) return {0, 0, pixels->w, pixels->h};
    const auto shows = [](uint32_t pixel) { return pixel >> 24 != 0; };
    const auto clearRow = [&](int y) {
        return std::none_of(Row(pixels, y), Row(pixels, y) + pixels->w, shows);
    };
    int top = 0, bottom = pixels->h;
    while (top < bottom && clearRow(top))
        ++top;
    if (top == bottom) return {0, 0, 0, 0};
    while (clearRow(bottom - 1))
        --bottom;
    int left = pixels->w, right = 0;
    for (int y = top; y < bottom; ++y) {
        const uint32_t* row = Row(pixels, y);
        left = static_cast<int>(std::find_if(row, row + left, shows) - row);
        const auto last = std::find_if(std::reverse_iterator(row + pixels->w),
                                       std::reverse_iterator(row + right), shows);
        right = std::max(right, static_cast<int>(last.base() - row));
    }
    return {left, top, right - left, bottom - top};
}

std::vector<std::shared_ptr<Sprite>> TextureAtlas::Pack(const std::vector<Picture>& pictures) {
    std::vector<size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return Kept(pictures[a]).height > Kept(pictures[b]).height;
    });
    std::vector<std::shared_ptr<Sprite>> sprites(pictures.size());
    for (size_t index : order)
        sprites[index] = Add(pictures[index]);
    return sprites;
}

std::shared_ptr<Sprite> TextureAtlas::Add(const Picture& picture) {
    if (auto sprite = AddToOpenPages(picture)) return sprite;
    const Region kept = Kept(picture);
    OpenPage({kept.width, kept.height});
    return Place(_pages.back(), picture, kept);
}

std::shared_ptr<Sprite> TextureAtlas::AddToOpenPages(const Picture& picture) {
    const Region kept = Kept(picture);
    if (kept.width == 0) return Cut(picture, kept);
    for (Sheet& page : _pages) {
        if (auto sprite = Place(page, picture, kept)) return sprite;
    }
    return nullptr;
}

void TextureAtlas::ClearPage(size_t index) {
    Sheet& page = _pages.at(index);
    page.packer.Clear();
    SDL_Surface* pixels = page.texture->Pixels();
    SDL_FillRect(pixels, nullptr, 0);
    page.texture->Changed(0, 0, pixels->w, pixels->h);
}

std::shared_ptr<Sprite> TextureAtlas::Place(Sheet& page, const Picture& picture,
                                            const Region& kept) {
    const auto corner = page.packer.Insert(kept.width + _padding, kept.height + _padding);
    if (!corner) return nullptr;
    SDL_Surface* source = picture.pixels;
    SDL_Surface* target = page.texture->Pixels();
    if (source->format->format == SDL_PIXELFORMAT_ARGB8888) {
        for (int y = 0; y < kept.height; ++y) {
            std::memcpy(Row(target, corner->y + y) + corner->x, Row(source, kept.y + y) + kept.x,
                        static_cast<size_t>(kept.width) * 4);
        }
    } else {
        // Copied as they are, alpha included, not blended onto the empty page.
        SDL_Rect region{kept.x, kept.y, kept.width, kept.height};
        SDL_Rect at{corner->x, corner->y, kept.width, kept.height};
        SDL_BlendMode mode;
        SDL_GetSurfaceBlendMode(source, &mode);
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(source, &region, target, &at);
        SDL_SetSurfaceBlendMode(source, mode);
    }
    page.texture->Changed(corner->x, corner->y, kept.width, kept.height);

    auto sprite = Cut(picture, kept);
    sprite->texture = page.texture;
    sprite->position = *corner;
    return sprite;
}

void TextureAtlas::OpenPage(Vector2Int forPicture) {
    const Vector2Int size{std::max(_pageSize.x, forPicture.x + _padding),
                          std::max(_pageSize.y, forPicture.y + _padding)};
    auto texture =
        std::make_shared<Texture>(size.x, size.y, _name + " " + std::to_string(_pages.size()));
    _pages.push_back({std::move(texture), ShelfPacker(size.x, size.y)});
}

}  // namespace engine
