#include "engine/render/TextureAtlas.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

TextureAtlas::TextureAtlas(std::string name, Vector2Int pageSize, int padding)
    : _name(std::move(name)), _pageSize(pageSize), _padding(padding) {}

TextureAtlas::~TextureAtlas() = default;

std::vector<std::shared_ptr<Sprite>> TextureAtlas::Pack(const std::vector<Picture>& pictures) {
    std::vector<size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return pictures[a].pixels->h > pictures[b].pixels->h;
    });
    std::vector<std::shared_ptr<Sprite>> sprites(pictures.size());
    for (size_t index : order)
        sprites[index] = Add(pictures[index]);
    return sprites;
}

std::shared_ptr<Sprite> TextureAtlas::Add(const Picture& picture) {
    if (auto sprite = AddToOpenPages(picture)) return sprite;
    OpenPage({picture.pixels->w, picture.pixels->h});
    return Place(_pages.back(), picture);
}

std::shared_ptr<Sprite> TextureAtlas::AddToOpenPages(const Picture& picture) {
    if (!picture.pixels) throw std::invalid_argument("An atlas picture needs pixels");
    for (Sheet& page : _pages) {
        if (auto sprite = Place(page, picture)) return sprite;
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

std::shared_ptr<Sprite> TextureAtlas::Place(Sheet& page, const Picture& picture) {
    SDL_Surface* source = picture.pixels;
    const auto corner = page.packer.Insert(source->w + _padding, source->h + _padding);
    if (!corner) return nullptr;
    SDL_Rect target{corner->x, corner->y, source->w, source->h};
    // Copied as they are, alpha included, not blended onto the empty page.
    SDL_BlendMode mode;
    SDL_GetSurfaceBlendMode(source, &mode);
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(source, nullptr, page.texture->Pixels(), &target);
    SDL_SetSurfaceBlendMode(source, mode);
    page.texture->Changed(target.x, target.y, target.w, target.h);

    auto sprite = std::make_shared<Sprite>();
    sprite->name = picture.name;
    sprite->size = {source->w, source->h};
    sprite->pivot = picture.pivot;
    sprite->pixelsPerUnit = picture.pixelsPerUnit;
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
