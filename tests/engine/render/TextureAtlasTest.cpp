/*
 * Packs SDL surfaces into atlas pages and reads the page texels back at the positions the returned
 * sprites give. The tests use small pages, so that a few pictures are enough to open, grow, fill,
 * clear or adopt one. Solid colours let a check of corner texels show whether a picture arrived
 * whole and in the right channels. The surfaces stay the tests' own and are freed at the end of
 * each test or loop round, after the atlas has copied from them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/TextureAtlas.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Color32;

namespace {

// Reads a texel as 32-bit ARGB with alpha in the top byte: 0x280A141E becomes red 10, green 20,
// blue 30, alpha 40.
Color32 PixelAt(const engine::Texture& texture, int x, int y) {
    const SDL_Surface* pixels = texture.Pixels();
    // Pitch counts bytes and may exceed the width times four, so the row is found in bytes before
    // the cast to 32-bit texels.
    const auto* row = static_cast<const uint8_t*>(pixels->pixels) + y * pixels->pitch;
    const uint32_t argb = reinterpret_cast<const uint32_t*>(row)[x];
    return {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
            static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 24)};
}

// Comparisons are strict, so pictures that merely share an edge do not overlap: one at x 0 and 4
// wide leaves x 4 free. It takes the full size, which suits sprites that are not trimmed.
bool Overlap(const engine::Sprite& a, const engine::Sprite& b) {
    return a.texture == b.texture && a.position.x < b.position.x + b.size.x &&
           b.position.x < a.position.x + a.size.x && a.position.y < b.position.y + b.size.y &&
           b.position.y < a.position.y + a.size.y;
}

}  // namespace

TEST(TextureAtlasTest, PackedPicturesKeepTheirPixelsInsideTheirPagesWithoutOverlapping) {
    engine::TextureAtlas atlas("Mixed", {64, 64});
    std::vector<SDL_Surface*> surfaces;
    std::vector<engine::TextureAtlas::Picture> pictures;
    for (int i = 0; i < 30; ++i) {
        // Widths run from 3 to 22 and heights from 2 to 18 in a mixed order: 3 × 2 first, then 10
        // × 13.
        const int w = 3 + (i * 7) % 20, h = 2 + (i * 11) % 17;
        // With i up to 29 the products reach 232 and stay within a byte. Alpha from 100 to 129 is
        // partly clear, so blending would give other values than copying.
        const Color32 color{static_cast<uint8_t>(8 * i), static_cast<uint8_t>(255 - 8 * i), 77,
                            static_cast<uint8_t>(100 + i)};
        surfaces.push_back(SolidSurface(w, h, color));
        pictures.push_back({"p" + std::to_string(i), surfaces.back(), {0.25f, 1}, 50});
    }
    const auto sprites = atlas.Pack(pictures);
    ASSERT_EQ(sprites.size(), pictures.size());
    EXPECT_GT(atlas.PageCount(), 1u);
    for (size_t i = 0; i < sprites.size(); ++i) {
        const engine::Sprite& sprite = *sprites[i];
        EXPECT_EQ(sprite.name, pictures[i].name);
        EXPECT_EQ(sprite.size, engine::Vector2Int(surfaces[i]->w, surfaces[i]->h));
        EXPECT_EQ(sprite.pivot, engine::Vector2(0.25f, 1));
        EXPECT_EQ(sprite.pixelsPerUnit, 50);
        ASSERT_LE(sprite.position.x + sprite.size.x, sprite.texture->Width());
        ASSERT_LE(sprite.position.y + sprite.size.y, sprite.texture->Height());
        // Alpha is copied, not blended onto the empty page.
        const Color32 expected{static_cast<uint8_t>(8 * i), static_cast<uint8_t>(255 - 8 * i), 77,
                               static_cast<uint8_t>(100 + i)};
        // The first and the last texel of a solid picture together show that it was neither
        // shifted nor cut.
        EXPECT_EQ(PixelAt(*sprite.texture, sprite.position.x, sprite.position.y), expected);
        EXPECT_EQ(PixelAt(*sprite.texture, sprite.position.x + sprite.size.x - 1,
                          sprite.position.y + sprite.size.y - 1),
                  expected);
        // Looking only at earlier sprites compares every pair once.
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(sprite, *sprites[j])) << i << " and " << j;
    }
    for (SDL_Surface* surface : surfaces)
        SDL_FreeSurface(surface);
}

TEST(TextureAtlasTest, PictureLargerThanAPageGetsAPageOfItsOwn) {
    engine::TextureAtlas atlas("Small", {16, 16});
    SDL_Surface* small = SolidSurface(4, 4, {1, 2, 3});
    SDL_Surface* large = SolidSurface(40, 10, {4, 5, 6});
    const auto first = atlas.Add({"small", small});
    const auto second = atlas.Add({"large", large});
    EXPECT_EQ(atlas.PageCount(), 2u);
    // The 40 columns of the picture and one of padding; the page ignores the atlas's 16 because
    // the picture could not fit otherwise.
    EXPECT_EQ(second->texture->Width(), 41);
    EXPECT_EQ(PixelAt(*second->texture, 39, 9), Color32(4, 5, 6));
    // The small page still has room.
    EXPECT_EQ(atlas.Add({"again", small})->texture, first->texture);
    SDL_FreeSurface(small);
    SDL_FreeSurface(large);
}

TEST(TextureAtlasTest, APageGrowsDownwardsAsItFillsKeepingWhatItHolds) {
    engine::TextureAtlas atlas("Growing", {32, 64});
    SDL_Surface* wide = SolidSurface(30, 3, {1, 2, 3});
    SDL_Surface* tall = SolidSurface(30, 20, {4, 5, 6});
    const auto first = atlas.Add({"first", wide});
    // A page starts no taller than its first picture needs: three rows round up to 4, not to the
    // full 64.
    EXPECT_EQ(first->texture->Height(), 4);
    // Each picture on a shelf of its own: the page doubles its rows to take each.
    const auto second = atlas.Add({"second", wide});
    const auto third = atlas.Add({"third", tall});
    ASSERT_EQ(atlas.PageCount(), 1u);
    // Growing keeps the same texture object, so sprites handed out before still point at the right
    // page.
    EXPECT_EQ(first->texture, third->texture);
    // The three pictures need at least 3 + 3 + 20 = 26 rows, which is past 16 and so takes the
    // page to 32.
    EXPECT_EQ(third->texture->Height(), 32);
    for (const auto& [sprite, colour] : {std::pair{first, Color32(1, 2, 3)},
                                         {second, Color32(1, 2, 3)},
                                         {third, Color32(4, 5, 6)}}) {
        // The last texel is inside the picture, hence one less than position plus size in both
        // directions.
        const engine::Vector2Int last =
            sprite->position + sprite->TrimmedSize() - engine::Vector2Int{1, 1};
        EXPECT_EQ(PixelAt(*sprite->texture, sprite->position.x, sprite->position.y), colour);
        EXPECT_EQ(PixelAt(*sprite->texture, last.x, last.y), colour);
    }
    // Never beyond the page's own height.
    atlas.Add({"fourth", tall});
    EXPECT_EQ(atlas.PageCount(), 1u);
    // Another 20 rows pass 32, and the next doubling is exactly the height the atlas allows.
    EXPECT_EQ(first->texture->Height(), 64);
    SDL_FreeSurface(wide);
    SDL_FreeSurface(tall);
}

TEST(TextureAtlasTest, ClearedPageTakesNewPicturesFromItsTopLeft) {
    engine::TextureAtlas atlas("Reused", {16, 16});
    // Fills the 16 × 16 page but for one row and one column.
    SDL_Surface* pixels = SolidSurface(15, 15, {9, 9, 9});
    atlas.Add({"first", pixels});
    // Unlike Add, this call opens no page: it returns null when no open page has room.
    EXPECT_EQ(atlas.AddToOpenPages({"no room", pixels}), nullptr);
    // Clearing wipes the texels as well as giving back the room. Sprites packed there earlier now
    // point at texels that are no longer theirs.
    atlas.ClearPage(0);
    EXPECT_EQ(PixelAt(*atlas.Page(0), 5, 5), Color32(0, 0, 0, 0));
    const auto again = atlas.AddToOpenPages({"again", pixels});
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->position, engine::Vector2Int(0, 0));
    SDL_FreeSurface(pixels);
}

TEST(TextureAtlasTest, ShowingIsTheSmallestRegionAroundThePixelsWithAnyAlpha) {
    using Region = engine::TextureAtlas::Region;
    // The region runs from the least to the greatest shown coordinate, both included. Pixels at
    // (2, 5) and (7, 1) give x 2, y 1, width 7 - 2 + 1 = 6 and height 5 - 1 + 1 = 5. With nothing
    // shown it is all zeros.
    struct Case {
        std::vector<engine::Vector2Int> shown;
        Region expected;
    };
    const std::vector<Case> cases{
        {{{0, 0}}, {0, 0, 1, 1}},
        {{{9, 7}}, {9, 7, 1, 1}},
        {{{2, 5}, {7, 1}}, {2, 1, 6, 5}},
        {{{4, 3}, {1, 3}, {8, 3}}, {1, 3, 8, 1}},
        {{}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Coloured but clear all over: only alpha counts.
        SDL_Surface* pixels = SolidSurface(10, 8, {255, 255, 255, 0});
        for (engine::Vector2Int at : c.shown) {
            const SDL_Rect pixel{at.x, at.y, 1, 1};
            // Black with an alpha of 1 is the faintest pixel that still has to count.
            SDL_FillRect(pixels, &pixel, SDL_MapRGBA(pixels->format, 0, 0, 0, 1));
        }
        const Region region = engine::TextureAtlas::Showing(pixels);
        EXPECT_EQ(region.x, c.expected.x) << c.shown.size();
        EXPECT_EQ(region.y, c.expected.y) << c.shown.size();
        EXPECT_EQ(region.width, c.expected.width) << c.shown.size();
        EXPECT_EQ(region.height, c.expected.height) << c.shown.size();
        SDL_FreeSurface(pixels);
    }
}

TEST(TextureAtlasTest, TrimmedPictureCopiesOnlyItsShownPartAndRefusesOneOutsideIt) {
    engine::TextureAtlas atlas("Trim", {16, 16});
    SDL_Surface* pixels = SolidSurface(10, 8, {0, 0, 0, 0});
    const SDL_Rect inner{2, 3, 4, 2};
    SDL_FillRect(pixels, &inner, SDL_MapRGBA(pixels->format, 10, 20, 30, 40));
    const auto sprite = atlas.Add({"trim", pixels, {}, 100, engine::TextureAtlas::Showing(pixels)});
    EXPECT_EQ(sprite->position, engine::Vector2Int(0, 0));
    EXPECT_EQ(sprite->TrimmedSize(), engine::Vector2Int(4, 2));
    // Page texel (0, 0) is (2, 3) in the picture and (3, 1) is its last shown one, (5, 4). Texel
    // (4, 1), just to the right, must not have been copied into.
    EXPECT_EQ(PixelAt(*sprite->texture, 0, 0), Color32(10, 20, 30, 40));
    EXPECT_EQ(PixelAt(*sprite->texture, 3, 1), Color32(10, 20, 30, 40));
    EXPECT_EQ(PixelAt(*sprite->texture, 4, 1), Color32(0, 0, 0, 0));
    EXPECT_EQ(sprite->texture->Height(), 2) << "the page holds only the rows it uses";
    // The next picture lands where the whole picture would have been.
    const auto next =
        atlas.Add({"next", pixels, {}, 100, engine::TextureAtlas::Region{0, 0, 1, 1}});
    EXPECT_EQ(next->texture, sprite->texture);
    EXPECT_LT(next->position.x, 10);
    EXPECT_LT(next->position.y, 8);
    // The region ends at column 6 + 5 = 11 of a picture 10 wide. A region has to lie wholly within
    // its surface.
    EXPECT_THROW(atlas.Add({"outside", pixels, {}, 100, engine::TextureAtlas::Region{6, 0, 5, 1}}),
                 std::invalid_argument);
    SDL_FreeSurface(pixels);
}

TEST(TextureAtlasTest, PartOfAPictureKeepsTheWholeSizeAndTrimsToWhereItLies) {
    engine::TextureAtlas atlas("Part", {32, 32});
    // A 4 × 2 part, clear in its first column, of a 20 × 10 picture, lying at (5, 6) in it.
    SDL_Surface* part = SolidSurface(4, 2, {10, 20, 30, 40});
    const SDL_Rect clear{0, 0, 1, 2};
    // Zero clears alpha along with the colour, so the region that shows is x 1, y 0, 3 × 2.
    SDL_FillRect(part, &clear, 0);
    const auto sprite = atlas.Add({"part",
                                   part,
                                   {},
                                   100,
                                   engine::TextureAtlas::Showing(part),
                                   {5, 6},
                                   engine::Vector2Int{20, 10}});
    EXPECT_EQ(sprite->size, engine::Vector2Int(20, 10));
    // The trim counts from the whole picture's edges: left 5 + 1 = 6 and top 6 + 0 = 6. What
    // remains is right 20 - 6 - 3 = 11 and bottom 10 - 6 - 2 = 2.
    EXPECT_EQ(sprite->trimTopLeft, engine::Vector2Int(6, 6));
    EXPECT_EQ(sprite->trimBottomRight, engine::Vector2Int(11, 2));
    EXPECT_EQ(PixelAt(*sprite->texture, sprite->position.x, sprite->position.y),
              Color32(10, 20, 30, 40));
    SDL_FreeSurface(part);
}

TEST(TextureAtlasTest, PicturesPackedApartComeOnPagesSizedToWhatTheyFillAndAdoptedPagesTakeNoMore) {
    engine::TextureAtlas atlas("Apart", {64, 64});
    std::vector<SDL_Surface*> surfaces;
    std::vector<engine::TextureAtlas::Picture> pictures;
    // Red and blue trade places on the way in from the rasterizer's order.
    SDL_Surface* abgr = SDL_CreateRGBSurfaceWithFormat(0, 6, 5, 32, SDL_PIXELFORMAT_ABGR8888);
    // Mapping the colour through the surface's own format gives the same colour in another channel
    // order, which the atlas has to convert to read back as (200, 100, 50, 250).
    SDL_FillRect(abgr, nullptr, SDL_MapRGBA(abgr->format, 200, 100, 50, 250));
    surfaces.push_back(abgr);
    pictures.push_back({"abgr", abgr});
    for (int i = 0; i < 12; ++i) {
        surfaces.push_back(SolidSurface(5 + i, 3 + i % 4, {static_cast<uint8_t>(i), 9, 9}));
        pictures.push_back({"p" + std::to_string(i), surfaces.back()});
    }
    // Packing apart gives pages and sprites that belong to no atlas yet; Adopt joins them to one
    // later.
    const engine::TextureAtlas::Apart apart = atlas.PackApart(pictures);
    EXPECT_EQ(atlas.PageCount(), 0u) << "packing apart leaves the atlas as it was";
    ASSERT_EQ(apart.pages.size(), 1u);
    ASSERT_EQ(apart.sprites.size(), pictures.size());
    // The furthest edges any sprite reaches, to be compared with the page's size.
    int right = 0, bottom = 0;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const engine::Sprite& sprite = *apart.sprites[i];
        EXPECT_EQ(sprite.texture, apart.pages[0]);
        EXPECT_EQ(sprite.name, pictures[i].name);
        right = std::max(right, sprite.position.x + sprite.size.x);
        bottom = std::max(bottom, sprite.position.y + sprite.size.y);
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(sprite, *apart.sprites[j])) << i << " and " << j;
    }
    // Exactly as large as the pictures on it: no padding after the last.
    EXPECT_EQ(apart.pages[0]->Width(), right);
    EXPECT_EQ(apart.pages[0]->Height(), bottom);
    EXPECT_EQ(PixelAt(*apart.pages[0], apart.sprites[0]->position.x, apart.sprites[0]->position.y),
              Color32(200, 100, 50, 250));

    const auto adopted = atlas.Adopt(apart);
    // Adopting keeps the very sprites made before, so pointers to them taken earlier stay good.
    EXPECT_EQ(adopted, apart.sprites);
    ASSERT_EQ(atlas.PageCount(), 1u);
    // The picture is only 6 × 4, or smaller, yet an adopted page counts as closed. Add therefore
    // opens a second page for it.
    EXPECT_EQ(atlas.AddToOpenPages({"more", surfaces[1]}), nullptr);
    EXPECT_NE(atlas.Add({"more", surfaces[1]})->texture, apart.pages[0]);
    EXPECT_EQ(atlas.PageCount(), 2u);
    for (SDL_Surface* surface : surfaces)
        SDL_FreeSurface(surface);
}
