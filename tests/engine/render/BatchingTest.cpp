#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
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

    // Order 1 on the first page, away from the other cells, joins the first page's batch.
    cells[0]->SetMaterial(nullptr);
    cells[0]->SetSortingOrder(1);
    renderer.RenderFrame();
    EXPECT_EQ(renderer.DrawCallsLastFrame(), 2);
    // Over a cell of the second page it has to wait for that page: order 0 draws both pages,
    // then order 1 the first page again, on top.
    cells[0]->GetTransform().SetPosition({CellX(9), CellY(9), 0});
    renderer.RenderFrame();
    EXPECT_EQ(renderer.DrawCallsLastFrame(), 3);
    EXPECT_EQ(Pixel(9), ColorOf(0));
    cells[0]->GetTransform().SetPosition({CellX(0), CellY(0), 0});
    // Order 1 on the last page drawn at order 0 simply continues its batch.
    cells[0]->SetSortingOrder(0);
    cells[9]->SetSortingOrder(1);
    renderer.RenderFrame();
    EXPECT_EQ(renderer.DrawCallsLastFrame(), 2);
}

TEST_F(BatchingTest, ItemsBroughtTogetherDrawTheSamePixelsAsEachItemOnItsOwnInOrder) {
    // Cells of both pages over one another at rising orders, brightened and grey looks between
    // them, and cells that overlap nothing: what may move past what depends on all of it.
    const std::vector<std::pair<int, engine::Vector2>> overlaps{
        {9, {CellX(1) + 0.4f, CellY(1) + 0.3f}},
        {2, {CellX(1) + 0.7f, CellY(1) - 0.2f}},
        {10, {CellX(2), CellY(2) - 0.5f}},
        {11, {CellX(3) + 0.5f, CellY(3)}},
        {4, {CellX(3) + 0.2f, CellY(3) + 0.4f}}};
    int order = 0;
    for (const auto& [cell, at] : overlaps) {
        cells[cell]->GetTransform().SetPosition({at.x, at.y, 0});
        cells[cell]->SetSortingOrder(++order);
    }
    cells[4]->SetMaterial(engine::Material::Captured());
    cells[6]->SetMaterial(engine::Material::Captured());
    cells[7]->SetMaterial(engine::Material::Disabled());
    cells[10]->SetColor({1, 1, 1, 0.5f});

    const auto frame = [&] {
        renderer.RenderFrame();
        return FramePixels();
    };
    const std::vector<Color32> batched = frame();
    const int batchedCalls = renderer.DrawCallsLastFrame();
    renderer.SetBatching(false);
    const std::vector<Color32> apart = frame();
    // Twelve cells and the two brightened ones' second pass.
    EXPECT_EQ(renderer.DrawCallsLastFrame(), Count + 2);
    EXPECT_LT(batchedCalls, 8);
    for (size_t i = 0; i < apart.size(); ++i) {
        ASSERT_EQ(batched[i], apart[i]) << "pixel " << i % 100 << ", " << i / 100;
    }
}
