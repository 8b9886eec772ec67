#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector2Int.h"
#include "engine/render/ShelfPacker.h"

struct SDL_Surface;

namespace engine {

class Texture;
struct Sprite;

// Packs many small pictures into a few large pages, so that sprites drawn from one page
// batch into one draw call. Pictures are copied in at load time (or, for text, as they
// come); a picture larger than a page gets a page of its own size.
class TextureAtlas {
public:
    struct Picture {
        std::string name;
        // Not taken: the atlas copies the pixels.
        SDL_Surface* pixels = nullptr;
        Vector2 pivot{0.5f, 0.5f};
        float pixelsPerUnit = 100;
    };

    explicit TextureAtlas(std::string name, Vector2Int pageSize = {2048, 2048}, int padding = 1);
    ~TextureAtlas();

    // Packs the pictures tallest first, for tight shelves; the sprites come in the given order.
    std::vector<std::shared_ptr<Sprite>> Pack(const std::vector<Picture>& pictures);
    // Copies the picture into the first page with room, opening a page when none has any.
    std::shared_ptr<Sprite> Add(const Picture& picture);
    // Like Add, but only into the pages already open; null when none has room.
    std::shared_ptr<Sprite> AddToOpenPages(const Picture& picture);

    size_t PageCount() const { return _pages.size(); }
    const std::shared_ptr<Texture>& Page(size_t index) const { return _pages.at(index).texture; }
    // Empties the page for new pictures; sprites made from it before must no longer be drawn.
    void ClearPage(size_t index);

private:
    struct Sheet {
        std::shared_ptr<Texture> texture;
        ShelfPacker packer;
    };

    std::shared_ptr<Sprite> Place(Sheet& page, const Picture& picture);
    void OpenPage(Vector2Int forPicture);

    std::string _name;
    Vector2Int _pageSize;
    int _padding;
    std::vector<Sheet> _pages;
};

}  // namespace engine
