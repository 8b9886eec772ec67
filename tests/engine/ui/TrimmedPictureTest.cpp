#include <gtest/gtest.h>

#include <vector>

#include "engine/render/TextureAtlas.h"
#include "tests/engine/ui/UiFixture.h"

using engine::Color32;

namespace {

struct SpriteCase {
    engine::Vector2 pivot;
    bool flipX;
    bool flipY;
};

struct FillCase {
    float fill;
};

// A 20 × 12 picture with a clear border of 3 pixels on the left, 2 on top, 5 on the right and
// 1 below; what shows is red on the left, blue on the right, with a green top-left pixel. It is
// drawn once whole from a texture of its own and once trimmed from an atlas, and the frames must
// match pixel for pixel. Its edges fall between whole pixels, so that neither draw rounds.
class TrimmedPictureTest : public UiFixture {
protected:
    TrimmedPictureTest() {
        SDL_Surface* pixels = SolidSurface(20, 12, {0, 0, 0, 0});
        const auto fill = [&](SDL_Rect area, Color32 c) {
            SDL_FillRect(pixels, &area, SDL_MapRGBA(pixels->format, c.r, c.g, c.b, c.a));
        };
        fill({3, 2, 6, 9}, Red);
        fill({9, 2, 6, 9}, Blue);
        fill({3, 2, 1, 1}, {0, 255, 0});
        trimmed = atlas.Add({"trimmed", pixels, {}, 10, engine::TextureAtlas::Showing(pixels)});
        whole = WholeSprite(std::make_shared<engine::Texture>(pixels));
    }

    std::vector<Color32> Frame() {
        Loop().RunFrame();
        renderer.RenderFrame();
        return FramePixels();
    }

    engine::TextureAtlas atlas{"Trimmed", {64, 64}};
    std::shared_ptr<engine::Sprite> whole;
    std::shared_ptr<engine::Sprite> trimmed;
};

class TrimmedSpriteTest : public TrimmedPictureTest,
                          public ::testing::WithParamInterface<SpriteCase> {};
class TrimmedImageTest : public TrimmedPictureTest,
                         public ::testing::WithParamInterface<FillCase> {};

}  // namespace

TEST_F(TrimmedPictureTest, OnlyTheShowingPartIsPackedAndTheSizeStaysWhole) {
    EXPECT_EQ(trimmed->size, engine::Vector2Int(20, 12));
    EXPECT_EQ(trimmed->trimTopLeft, engine::Vector2Int(3, 2));
    EXPECT_EQ(trimmed->trimBottomRight, engine::Vector2Int(5, 1));
    EXPECT_EQ(trimmed->TrimmedSize(), engine::Vector2Int(12, 9));
}

TEST_P(TrimmedSpriteTest, DrawsWhereTheWholePictureDid) {
    const SpriteCase& c = GetParam();
    whole->pivot = trimmed->pivot = c.pivot;
    engine::SpriteRenderer& sprite = AddSprite(whole, {-1, 0.5f, 0});
    sprite.GetTransform().SetLocalScale({2, 1, 1});
    sprite.SetFlipX(c.flipX);
    sprite.SetFlipY(c.flipY);
    const auto expected = Frame();
    const engine::Bounds bounds = sprite.Bounds();
    sprite.SetSprite(trimmed);
    EXPECT_EQ(Frame(), expected);
    EXPECT_EQ(sprite.Bounds().center, bounds.center);
    EXPECT_EQ(sprite.Bounds().extents, bounds.extents);
}

INSTANTIATE_TEST_SUITE_P(Placements, TrimmedSpriteTest,
                         ::testing::Values(SpriteCase{{0.5f, 0.5f}, false, false},
                                           SpriteCase{{0, 1}, false, false},
                                           SpriteCase{{0.25f, 0.75f}, false, false},
                                           SpriteCase{{1, 0}, true, true}));

TEST_P(TrimmedImageTest, DrawsWhereTheWholePictureDid) {
    engine::Canvas& canvas = AddCanvas();
    engine::Image& image = AddImage(canvas.GetNode(), {{0, 0}, {0, 0}, {0, 0}, {60, 36}, {7, 9}});
    image.SetFillAmount(GetParam().fill);
    image.SetSprite(whole);
    const auto expected = Frame();
    image.SetSprite(trimmed);
    EXPECT_EQ(Frame(), expected);
}

// Fills that cut through the showing part, its clear left border and its clear right border.
INSTANTIATE_TEST_SUITE_P(Fills, TrimmedImageTest,
                         ::testing::Values(FillCase{1}, FillCase{0.6f}, FillCase{0.1f},
                                           FillCase{0.8f}));

TEST_F(TrimmedPictureTest, AClearPictureGivesAnEmptySpriteThatDrawsNothing) {
    SDL_Surface* clear = SolidSurface(8, 8, {255, 255, 255, 0});
    const auto empty = atlas.Add({"clear", clear, {}, 10, engine::TextureAtlas::Showing(clear)});
    SDL_FreeSurface(clear);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->Empty());
    EXPECT_EQ(empty->size, engine::Vector2Int(8, 8));
    EXPECT_EQ(empty->texture, nullptr);
    EXPECT_EQ(atlas.PageCount(), 1u);

    AddSprite(empty);
    engine::Canvas& canvas = AddCanvas();
    AddImage(canvas.GetNode(), {{0, 0}, {0, 0}, {0, 0}, {50, 50}, {0, 0}}).SetSprite(empty);
    const auto frame = Frame();
    EXPECT_EQ(std::count(frame.begin(), frame.end(), Black), static_cast<long>(frame.size()));
}
