/*
 * Looks up a run's picture by text, family, weight and size, and on a miss renders it with SDL_ttf
 * and places it in the atlas. Each use stamps the picture's page with the current frame, and Place
 * reads those stamps to choose a page to empty. BeginFrame must therefore advance once per frame,
 * or pages would keep looking in use.
 */
#include "engine/render/TextCache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <functional>

#include "engine/render/FontLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

size_t TextCache::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<std::string>{}(key.text);
    for (size_t part : {key.family, size_t{key.bold}, static_cast<size_t>(key.size)})
        hash = hash * 31 + part;
    return hash;
}

TextCache::TextCache(FontLibrary& fonts, Vector2Int pageSize, size_t pageBudget)
    : _fonts(fonts), _atlas("Text", pageSize), _pageBudget(pageBudget) {}

TextCache::~TextCache() = default;

const Sprite* TextCache::Picture(const TextLayout::Run& run) {
    Key key{run.text, run.family, run.bold, run.size};
    auto found = _entries.find(key);
    // Runs that gave no picture are stored too, so they are not rendered again on each request.
    if (found == _entries.end()) found = _entries.emplace(std::move(key), Render(run)).first;
    const Entry& entry = found->second;
    if (!entry.sprite) return nullptr;
    _pageLastUsed[entry.page] = _frame;
    return entry.sprite.get();
}

TextCache::Entry TextCache::Render(const TextLayout::Run& run) {
    TTF_Font* font = _fonts.Font(run.family, run.bold, run.size);
    if (!font) return {};
    TTF_SetFontScriptName(font, run.script);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.text.c_str(), {255, 255, 255, 255});
    if (!surface) return {};
    ++_renders;
    auto sprite = Place({run.text, surface});
    SDL_FreeSurface(surface);
    return {sprite, PageOf(*sprite)};
}

std::shared_ptr<Sprite> TextCache::Place(const TextureAtlas::Picture& picture) {
    auto sprite = _atlas.AddToOpenPages(picture);
    if (!sprite && _atlas.PageCount() >= _pageBudget) {
        const auto oldest = std::min_element(_pageLastUsed.begin(), _pageLastUsed.end());
        // A page stamped with this frame may hold pictures already handed out for drawing, so it
        // is not emptied.
        if (*oldest < _frame) {
            Evict(static_cast<size_t>(oldest - _pageLastUsed.begin()));
            sprite = _atlas.AddToOpenPages(picture);
        }
    }
    if (!sprite) sprite = _atlas.Add(picture);
    _pageLastUsed.resize(_atlas.PageCount(), 0);
    return sprite;
}

void TextCache::Evict(size_t page) {
    // The entries go before the page is cleared, since its space will be given to other runs.
    // Entries without a sprite hold page 0 only by default and stay.
    std::erase_if(_entries, [&](const auto& entry) {
        return entry.second.sprite && entry.second.page == page;
    });
    _atlas.ClearPage(page);
}

size_t TextCache::PageOf(const Sprite& sprite) const {
    size_t page = 0;
    // The search has no end check: the sprite must lie on one of this atlas's pages.
    while (_atlas.Page(page) != sprite.texture)
        ++page;
    return page;
}

}  // namespace engine
