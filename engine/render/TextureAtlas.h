#pragma once

#include <cstddef>
#include <memory>
#include <optional>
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
// come); a picture larger than a page gets a page of its own size. A page the atlas opens
// fills from the top and grows downwards as it fills, so that it takes memory, here and in
// the renderer, only for the rows in use.
class TextureAtlas {
public:
    // A rectangle of a picture's pixels, from its top left.
    struct Region {
        int x = 0, y = 0, width = 0, height = 0;
    };

    struct Picture {
        std::string name;
        // Not taken: the atlas copies the pixels.
        SDL_Surface* pixels = nullptr;
        Vector2 pivot{0.5f, 0.5f};
        float pixelsPerUnit = 100;
        // The only part to pack, the rest being clear (see Showing): all of it when unset. An
        // empty one gives an empty sprite, which takes no room.
        std::optional<Region> shown = std::nullopt;
        // When the pixels are only a part of the picture: where their top left lies in it, and
        // the whole picture's size.
        Vector2Int offset{0, 0};
        std::optional<Vector2Int> size = std::nullopt;
    };

    // The smallest region around the pixels with any alpha, of a 32-bit ARGB or ABGR picture;
    // empty when none has. Any other picture is taken as showing all over.
    static Region Showing(const SDL_Surface* pixels);

    explicit TextureAtlas(std::string name, Vector2Int pageSize = {2048, 2048}, int padding = 1);
    ~TextureAtlas();

    // Pages packed apart from any atlas, each exactly as large as what it holds, with the
    // sprites cut from them in the order of their pictures.
    struct Apart {
        std::vector<std::shared_ptr<Texture>> pages;
        std::vector<std::shared_ptr<Sprite>> sprites;
    };

    // Packs the pictures tallest first, for tight shelves; the sprites come in the given order.
    std::vector<std::shared_ptr<Sprite>> Pack(const std::vector<Picture>& pictures);
    // Packs like Pack, but into new pages of their own, touching nothing of the atlas: safe on
    // any thread, so that a load packs on its worker and the main thread only adopts them.
    Apart PackApart(const std::vector<Picture>& pictures) const;
    // Takes the pages in as its own, full: later pictures go to other pages.
    std::vector<std::shared_ptr<Sprite>> Adopt(Apart apart);
    // Copies the picture into the first page with room, opening a page when none has any.
    std::shared_ptr<Sprite> Add(const Picture& picture);
    // Like Add, but only into the pages already open; null when none has room.
    std::shared_ptr<Sprite> AddToOpenPages(const Picture& picture);

    // Pages adopted full are held by their sprites alone, and go when the last of them does;
    // such a page reads as null here then, until the next adoption forgets it.
    size_t PageCount() const { return _pages.size(); }
    std::shared_ptr<Texture> Page(size_t index) const;
    // Empties the page for new pictures; sprites made from it before must no longer be drawn.
    void ClearPage(size_t index);

private:
    struct Sheet {
        // Null for a page adopted full, which `adopted` watches instead.
        std::shared_ptr<Texture> texture;
        std::weak_ptr<Texture> adopted;
        // None for a full page.
        std::optional<ShelfPacker> packer;
    };

    std::shared_ptr<Sprite> Place(Sheet& page, const Picture& picture, const Region& kept);
    std::shared_ptr<Texture> NewPage(Vector2Int size, const std::string& name) const;
    void OpenPage(Vector2Int forPicture);

    std::string _name;
    Vector2Int _pageSize;
    int _padding;
    std::vector<Sheet> _pages;
};

}  // namespace engine
