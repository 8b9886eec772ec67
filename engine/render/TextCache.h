#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math/Vector2Int.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

class FontLibrary;
struct Sprite;

// Pictures of text runs, white on transparent (the colour is a tint at draw time), rendered
// once and kept in shared atlas pages so that labels batch like sprites. When the pages are
// full and their number is at the budget, the page used longest ago is emptied for new runs,
// unless it was used in this frame (then a page is added instead).
class TextCache {
public:
    explicit TextCache(FontLibrary& fonts, Vector2Int pageSize = {1024, 1024},
                       size_t pageBudget = 4);
    ~TextCache();

    // The run's picture, rendered now unless it is cached; null for a run without ink (spaces).
    // Valid until the next frame begins.
    const Sprite* Picture(const TextLayout::Run& run);
    void BeginFrame() { ++_frame; }

    // How many runs were rendered so far.
    int RenderCount() const { return _renders; }
    size_t PageCount() const { return _atlas.PageCount(); }

private:
    struct Key {
        std::string text;
        size_t family;
        bool bold;
        int size;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Entry {
        std::shared_ptr<Sprite> sprite;
        size_t page = 0;
    };

    Entry Render(const TextLayout::Run& run);
    std::shared_ptr<Sprite> Place(const TextureAtlas::Picture& picture);
    void Evict(size_t page);
    size_t PageOf(const Sprite& sprite) const;

    FontLibrary& _fonts;
    TextureAtlas _atlas;
    size_t _pageBudget;
    std::unordered_map<Key, Entry, KeyHash> _entries;
    std::vector<uint64_t> _pageLastUsed;
    uint64_t _frame = 1;
    int _renders = 0;
};

}  // namespace engine
