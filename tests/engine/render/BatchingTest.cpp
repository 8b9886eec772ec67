#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/TextureAtlas.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Color32;

// Twelve sprites of 8 × 8 pixels, each its own colour, packed into an atlas of 32-pixel pages:
// nine fit a page, so cells 0 to 8 land on the first page and 9 to 11 on the second. They sit
// in two rows of six and are added with the pages interleaved.
class BatchingTest : public RenderFixture {
protected:
    static constexpr int Count = 12;

    BatchingTest() {
        std::vector<engine::TextureAtlas::Picture> pictures;
        for (int i = 0; i < Count; ++i) {
            surfaces.push_back(SolidSurface(8, 8, ColorOf(i)));
            pictures.push_back({"cell " + std::to_string(i), surfaces.back(), {0.5f, 0.5f}, 10});
        }
        const auto sprites = atlas.Pack(pictures);
        for (int i : {0, 9, 1, 10, 2, 11, 3, 4, 5, 6, 7, 8})
            cells[i] = &AddSprite(sprites[i], {CellX(i), CellY(i), 0});
    }
    ~BatchingTest() override {
        for (SDL_Surface* surface : surfaces)
            SDL_FreeSurface(surface);
    }

    static Color32 ColorOf(int i) { return {static_cast<uint8_t>(20 * i), 100, 200}; }
    static float CellX(int i) { return -4 + 1.6f * static_cast<float>(i % 6); }
    static float CellY(int i) { return i < 6 ? 2.f : -2.f; }
    Color32 Pixel(int i) const {
        return renderer.ReadPixel(static_cast<int>(std::lround(50 + 10 * CellX(i))),
                                  static_cast<int>(std::lround(50 - 10 * CellY(i))));
    }

    engine::TextureAtlas atlas{"Cells", {32, 32}};
    std::vector<SDL_Surface*> surfaces;
    std::array<engine::SpriteRenderer*, Count> cells{};
};

TEST_F(BatchingTest, SpritesOfOnePageDrawInOneCallAndLookTheSameAsOneCallEach) {
    ASSERT_EQ(atlas.PageCount(), 2u);
    renderer.RenderFrame();
    EXPECT_EQ(renderer.DrawCallsLastFrame(), 2);
    std::vector<Color32> batched;
    for (int i = 0; i < Count; ++i) {
        batched.push_back(Pixel(i));
        EXPECT_EQ(batched.back(), ColorOf(i)) << "cell " << i;
    }

    renderer.SetBatching(false);
    renderer.RenderFrame();
    EXPECT_EQ(renderer.DrawCallsLastFrame(), Count);
    for (int i = 0; i < Count; ++i)
        EXPECT_EQ(Pixel(i), batched[i]) << "cell " << i;
}

TEST_F(BatchingTest, AnotherLookOrOrderInLayerStartsAnotherBatch) {
    cells[0]->SetMaterial(engine::Material::Disabled());
    renderer.RenderFrame();
    EXPECT_EQ(renderer.DrawCallsLastFrame(), 3);
    EXPECT_EQ(Pixel(0).r, Pixel(0).b);

    // Order 0 draws both pages, then order 1 the first page again.
    cells[0]->SetMaterial(nullptr);
    cells[0]->SetSortingOrder(1);
    renderer.RenderFrame();
    EXPECT_EQ(renderer.DrawCallsLastFrame(), 3);
    // Order 1 on the last page drawn at order 0 simply continues its batch.
    cells[0]->SetSortingOrder(0);
    cells[9]->SetSortingOrder(1);
    renderer.RenderFrame();
    EXPECT_EQ(renderer.DrawCallsLastFrame(), 2);
}
