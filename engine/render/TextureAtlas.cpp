/*
 * Copies pictures into texture pages and hands back a sprite for each, recording where its pixels
 * lie and how much was trimmed from each side. Kept settles the region to copy, a ShelfPacker
 * finds its corner, CopyIn moves the pixels and Cut fills in the sprite. Add and Pack do this on
 * the atlas's own open pages, which grow and report their changes as they fill. PackApart instead
 * plans the whole layout first, then makes pages of just the needed size without changing the
 * atlas; Adopt later lists those pages as full, holding them only weakly.
 */
#include "engine/render/TextureAtlas.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <stdexcept>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#endif

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// The pitch counts bytes, so the row is stepped to on a byte pointer before the cast to pixels. It
// holds only for surfaces with four bytes per pixel.
uint32_t* Row(const SDL_Surface* pixels, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels->pixels) + y * pixels->pitch);
}

// The part of the picture to copy in.
TextureAtlas::Region Kept(const TextureAtlas::Picture& picture) {
    const SDL_Surface* pixels = picture.pixels;
    if (!pixels) throw std::invalid_argument("An atlas picture needs pixels");
    const auto kept = picture.shown.value_or(TextureAtlas::Region{0, 0, pixels->w, pixels->h});
    // Comes before the bounds check, so an empty region is accepted wherever it lies. It is
    // returned as all zeros, even when only the height was zero, which is why callers need to test
    // just the width.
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
    sprite->size = picture.size.value_or(Vector2Int{picture.pixels->w, picture.pixels->h});
    sprite->pivot = picture.pivot;
    sprite->pixelsPerUnit = picture.pixelsPerUnit;
    // For a 100×80 picture with no offset and a kept part of 60×50 at (10, 5), the top left trim
    // is (10, 5) and the bottom right one (30, 25). When the kept part is empty, the two trims add
    // up to the whole size.
    sprite->trimTopLeft = picture.offset + Vector2Int{kept.x, kept.y};
    sprite->trimBottomRight =
        sprite->size - sprite->trimTopLeft - Vector2Int{kept.width, kept.height};
    return sprite;
}

// Copies the kept part of the picture to `corner` of the page, in the page's ARGB order.
void CopyIn(const TextureAtlas::Picture& picture, const TextureAtlas::Region& kept,
            SDL_Surface* target, Vector2Int corner) {
    SDL_Surface* source = picture.pixels;
    if (source->format->format == SDL_PIXELFORMAT_ARGB8888) {
        for (int y = 0; y < kept.height; ++y) {
            // Copied row by row, since the two surfaces can differ in pitch and only part of each
            // row is wanted.
            std::memcpy(Row(target, corner.y + y) + corner.x, Row(source, kept.y + y) + kept.x,
                        static_cast<size_t>(kept.width) * 4);
        }
    } else if (source->format->format == SDL_PIXELFORMAT_ABGR8888) {
        // The rasterizer's own order: red and blue trade places on the way in.
        for (int y = 0; y < kept.height; ++y) {
            const uint32_t* from = Row(source, kept.y + y) + kept.x;
            uint32_t* to = Row(target, corner.y + y) + corner.x;
            for (int x = 0; x < kept.width; ++x) {
                const uint32_t pixel = from[x];
                // Alpha and green stay where they are: 0x80102030 keeps 0x80002000, its low byte
                // 0x30 moves up to 0x00300000 and 0x10 comes down, which gives 0x80302010.
                to[x] = (pixel & 0xFF00FF00u) | ((pixel & 0xFFu) << 16) | ((pixel >> 16) & 0xFFu);
            }
        }
    } else {
        // Copied as they are, alpha included, not blended onto the empty page.
        SDL_Rect region{kept.x, kept.y, kept.width, kept.height};
        SDL_Rect at{corner.x, corner.y, kept.width, kept.height};
        SDL_BlendMode mode;
        // The surface is the caller's, so its blend mode is put back after the copy.
        SDL_GetSurfaceBlendMode(source, &mode);
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(source, &region, target, &at);
        SDL_SetSurfaceBlendMode(source, mode);
    }
}

// The rows a page opened by the atlas holds to have room down to `bottom`, of the `height` it may
// grow to: twice as many each time it grows, so that it is made again only a few times.
int RowsFor(int bottom, int height) {
    // A bottom of 300 gives 512 rows; with a height of 1500, a bottom of 1100 would round up to
    // 2048 and is cut to 1500.
    return std::min(height, static_cast<int>(std::bit_ceil(static_cast<unsigned>(bottom))));
}

// The order to pack pictures in for tight shelves: tallest first.
std::vector<size_t> TallestFirst(const std::vector<TextureAtlas::Picture>& pictures) {
    std::vector<size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    // Compares the heights of the kept parts, not of the whole surfaces. The sort is stable, so
    // pictures of equal height stay in the given order and the same input is packed in the same
    // order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return Kept(pictures[a]).height > Kept(pictures[b]).height;
    });
    return order;
}

}  // namespace

TextureAtlas::TextureAtlas(std::string name, Vector2Int pageSize, int padding)
    : _name(std::move(name)), _pageSize(pageSize), _padding(padding) {}

TextureAtlas::~TextureAtlas() = default;

TextureAtlas::Region TextureAtlas::Showing(const SDL_Surface* pixels) {
    const uint32_t format = pixels->format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888)
        return {0, 0, pixels->w, pixels->h};
    // Both formats let through above have alpha in the top byte, so one test serves for them.
    const auto shows = [](uint32_t pixel) { return pixel >> 24 != 0; };
    const auto clearRow = [&](int y) {
        return std::none_of(Row(pixels, y), Row(pixels, y) + pixels->w, shows);
    };
    int top = 0, bottom = pixels->h;
    while (top < bottom && clearRow(top))
        ++top;
    // Past this point some row has a visible pixel, so the loop that trims the bottom must stop at
    // it.
    if (top == bottom) return {0, 0, 0, 0};
    while (clearRow(bottom - 1))
        --bottom;
    int left = pixels->w, right = 0;
    for (int y = top; y < bottom; ++y) {
        const uint32_t* row = Row(pixels, y);
        // Looks only left of the edge found so far: once a row has its first visible pixel at 3,
        // later rows are searched in columns 0 to 2. Finding none gives back the old edge.
        left = static_cast<int>(std::find_if(row, row + left, shows) - row);
        // Searches from the row's end back to the right edge found so far. The base of the reverse
        // iterator is one past the pixel found: with the last visible pixel at 5 it gives 6, so
        // with a left edge of 2 the width is 4. Finding none gives back the old edge.
        const auto last = std::find_if(std::reverse_iterator(row + pixels->w),
                                       std::reverse_iterator(row + right), shows);
        right = std::max(right, static_cast<int>(last.base() - row));
    }
    return {left, top, right - left, bottom - top};
}

std::vector<std::shared_ptr<Sprite>> TextureAtlas::Pack(const std::vector<Picture>& pictures) {
    std::vector<std::shared_ptr<Sprite>> sprites(pictures.size());
    // Packed in one order but stored by index, so each sprite stands in its picture's place.
    for (size_t index : TallestFirst(pictures))
        sprites[index] = Add(pictures[index]);
    return sprites;
}

TextureAtlas::Apart TextureAtlas::PackApart(const std::vector<Picture>& pictures) const {
    // Every picture is given its place first, so that each page is made to the size it fills;
    // of a few page widths, the one that needs the fewest pages, with the least room left
    // empty, is taken.
    struct Spot {
        size_t page;
        Vector2Int corner;
    };
    struct Layout {
        std::vector<std::optional<Spot>> spots;
        std::vector<Vector2Int> filled;
        int64_t area = 0;
    };
    const std::vector<size_t> order = TallestFirst(pictures);
    const auto lay = [&](int width) {
        Layout layout{std::vector<std::optional<Spot>>(pictures.size()), {}, 0};
        std::vector<ShelfPacker> packers;
        for (size_t index : order) {
            const Region kept = Kept(pictures[index]);
            // An empty picture gets no spot and opens no page; its sprite is left without a
            // texture.
            if (kept.width == 0) continue;
            const Vector2Int room{kept.width + _padding, kept.height + _padding};
            // Goes one step past the last page on purpose: reaching that index opens a new page,
            // made wide and high enough for this picture even when it exceeds the page size.
            for (size_t page = 0; page <= packers.size() && !layout.spots[index]; ++page) {
                if (page == packers.size()) {
                    packers.emplace_back(std::max(width, room.x), std::max(_pageSize.y, room.y));
                    layout.filled.emplace_back(0, 0);
                }
                if (const auto corner = packers[page].Insert(room.x, room.y)) {
                    layout.spots[index] = Spot{page, *corner};
                    Vector2Int& filled = layout.filled[page];
                    filled = {std::max(filled.x, corner->x + room.x),
                              std::max(filled.y, corner->y + room.y)};
                }
            }
        }
        // Widened to 64 bits before multiplying, so that large pages do not overflow the sum.
        for (const Vector2Int& filled : layout.filled)
            layout.area += static_cast<int64_t>(filled.x) * filled.y;
        return layout;
    };
    Layout best = lay(_pageSize.x);
    for (int halves = 1; halves <= 3; ++halves) {
        // A page width of 2048 also has 1024, 512 and 256 tried.
        Layout layout = lay(_pageSize.x >> halves);
        // Pairs compare the page count first and the area only when the counts are equal: one page
        // of 900,000 texels beats two that total 500,000. On a full tie the wider layout, tried
        // earlier, stays.
        if (std::pair(layout.filled.size(), layout.area) < std::pair(best.filled.size(), best.area))
            best = std::move(layout);
    }
    const auto& spots = best.spots;
    const auto& filled = best.filled;
    Apart apart;
    // Exactly as large as the pictures on it: a renderer's texture takes memory for all of it.
    // The padding is only wanted between pictures, not after the last.
    for (const Vector2Int& size : filled) {
        apart.pages.push_back(
            NewPage({size.x - _padding, size.y - _padding},
                    _name + " " + (pictures.empty() ? "" : pictures.front().name)));
    }
    for (size_t index = 0; index < pictures.size(); ++index) {
        const Picture& picture = pictures[index];
        const Region kept = Kept(picture);
        auto sprite = Cut(picture, kept);
        if (const auto& spot = spots[index]) {
            // Changed is not called here: these pages have not been drawn on a renderer yet, and
            // the first drawing sends all their pixels.
            CopyIn(picture, kept, apart.pages[spot->page]->Pixels(), spot->corner);
            sprite->texture = apart.pages[spot->page];
            sprite->position = spot->corner;
        }
        apart.sprites.push_back(std::move(sprite));
    }
    return apart;
}

std::vector<std::shared_ptr<Sprite>> TextureAtlas::Adopt(Apart apart) {
    // Only adopted pages whose sprites are gone are dropped. The pages behind them move down, so
    // an index kept from before an adoption may name another page after it.
    std::erase_if(_pages,
                  [](const Sheet& page) { return !page.texture && page.adopted.expired(); });
    for (auto& page : apart.pages) {
        page->Seal();
        // With no packer, Place passes the page over; with no owning pointer, the page lives only
        // as long as its sprites.
        _pages.push_back({nullptr, page, std::nullopt});
    }
    return std::move(apart.sprites);
}

std::shared_ptr<Texture> TextureAtlas::Page(size_t index) const {
    const Sheet& page = _pages.at(index);
    return page.texture ? page.texture : page.adopted.lock();
}

std::shared_ptr<Sprite> TextureAtlas::Add(const Picture& picture) {
    if (auto sprite = AddToOpenPages(picture)) return sprite;
    const Region kept = Kept(picture);
    // Reached only with a picture that is not empty, since AddToOpenPages answers those itself.
    // Opening a page can move the sheets in memory, so the new one is fetched from the vector
    // afterwards.
    OpenPage({kept.width, kept.height});
    return Place(_pages.back(), picture, kept);
}

std::shared_ptr<Sprite> TextureAtlas::AddToOpenPages(const Picture& picture) {
    const Region kept = Kept(picture);
    // Gives a sprite rather than null, because null tells Add that there was no room and a page
    // must be opened.
    if (kept.width == 0) return Cut(picture, kept);
    for (Sheet& page : _pages) {
        if (auto sprite = Place(page, picture, kept)) return sprite;
    }
    return nullptr;
}

void TextureAtlas::ClearPage(size_t index) {
    Sheet& page = _pages.at(index);
    if (!page.packer) throw std::logic_error("A page adopted full is not emptied");
    SDL_Surface* pixels = page.texture->Pixels();
    page.packer->Clear();
    SDL_FillRect(pixels, nullptr, 0);
    page.texture->Changed(0, 0, pixels->w, pixels->h);
}

std::shared_ptr<Sprite> TextureAtlas::Place(Sheet& page, const Picture& picture,
                                            const Region& kept) {
    // The padding is added on the right and below only, which is enough to part neighbours on a
    // page.
    const auto corner = page.packer
                            ? page.packer->Insert(kept.width + _padding, kept.height + _padding)
                            : std::nullopt;
    if (!corner) return nullptr;
    const int bottom = corner->y + kept.height;
    // The packer works with the full height the page may reach, while the texture may have fewer
    // rows. If it has 256 and the picture ends at row 300, it grows to 512. This has to come
    // before the copy, and the pixels are asked for only afterwards.
    if (bottom > page.texture->Height()) page.texture->Grow(RowsFor(bottom, page.packer->Height()));
    CopyIn(picture, kept, page.texture->Pixels(), *corner);
    page.texture->Changed(corner->x, corner->y, kept.width, kept.height);

    auto sprite = Cut(picture, kept);
    sprite->texture = page.texture;
    sprite->position = *corner;
    return sprite;
}

std::shared_ptr<Texture> TextureAtlas::NewPage(Vector2Int size, const std::string& name) const {
    auto texture = std::make_shared<Texture>(size.x, size.y, name);
#ifdef __linux__
    // In large pages, pictures copied in take a fault per 2 MB rather than one per 4 KB.
    SDL_Surface* pixels = texture->Pixels();
    const auto start = reinterpret_cast<uintptr_t>(pixels->pixels);
    const uintptr_t large = 2 << 20;
    // The start is rounded up and the end down to 2 MB, so the advice covers only whole large
    // pages inside the pixels: a block from 3 MB to 19 MB is advised from 4 MB to 18 MB. Smaller
    // surfaces may hold none and are skipped. It is only a hint, so its result is not checked.
    const uintptr_t from = (start + large - 1) & ~(large - 1);
    const uintptr_t to = (start + static_cast<uintptr_t>(pixels->pitch) * pixels->h) & ~(large - 1);
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#endif
    return texture;
}

void TextureAtlas::OpenPage(Vector2Int forPicture) {
    const Vector2Int size{std::max(_pageSize.x, forPicture.x + _padding),
                          std::max(_pageSize.y, forPicture.y + _padding)};
    // The texture starts with rows for the first picture only, but the packer gets the full size:
    // with pages 2048 high, a picture of 100 rows starts a texture of 128, and Place grows it
    // later.
    _pages.push_back({NewPage({size.x, RowsFor(forPicture.y, size.y)},
                              _name + " " + std::to_string(_pages.size())),
                      {},
                      ShelfPacker(size.x, size.y)});
}

}  // namespace engine
