/*
 * Places solid-coloured sprites in a scene, draws a frame and compares chosen pixels with colours
 * worked out by hand. The frame is 100 × 100 pixels with ten pixels to a world unit and the origin
 * in the middle, so world (x, y) lands at pixel (50 + 10x, 50 - 10y). Several tests keep one
 * sprite and change its properties between frames, which also shows that a later frame picks the
 * change up. Bounds are checked from the transform alone, without drawing.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/math/Quaternion.h"
#include "engine/render/Material.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Color32;

class SpriteDrawingTest : public RenderFixture {};

// One tint and the pixel it should give on a white sprite over black.
struct TintCase {
    engine::Color tint;
    Color32 expected;
};

TEST_F(SpriteDrawingTest, TintMultipliesTheSpriteOverTheBackground) {
    // White times the tint is the tint itself, so 0.5 gives 127.5, accepted as 128 by Near. With
    // alpha 0.5 the sum is 255 × 0.5 + 0 × 0.5, the same value reached by blending.
    const TintCase cases[] = {
        {{1, 0, 0}, {255, 0, 0}},
        {{0.5f, 0.5f, 1}, {128, 128, 255}},
        // Half transparent white over the black background.
        {{1, 1, 1, 0.5f}, {128, 128, 128}},
    };
    auto& sprite = AddSprite(SolidSprite(10, 10, White));
    for (const TintCase& c : cases) {
        sprite.SetColor(c.tint);
        EXPECT_TRUE(Near(DrawAndRead(50, 50), c.expected));
        EXPECT_EQ(renderer.ReadPixel(10, 10), Black) << "outside the sprite";
    }
}

TEST_F(SpriteDrawingTest, SpriteCoversItsSizeInWorldUnitsAroundItsPivot) {
    // 20 × 10 pixels at 10 per unit: 2 × 1 units, placed by its bottom-left corner at (1, 1).
    AddSprite(WholeSprite(std::make_shared<engine::Texture>(SolidSurface(20, 10, Red)), {0, 0}),
              {1, 1, 0});
    renderer.RenderFrame();
    // The sprite fills columns 60 to 79 and rows 30 to 39, since world y grows upwards and pixel y
    // downwards. The first two reads are opposite corners just inside; the four after them lie one
    // pixel beyond each edge.
    EXPECT_EQ(renderer.ReadPixel(60, 39), Red);
    EXPECT_EQ(renderer.ReadPixel(79, 30), Red);
    EXPECT_EQ(renderer.ReadPixel(59, 35), Black);
    EXPECT_EQ(renderer.ReadPixel(80, 35), Black);
    EXPECT_EQ(renderer.ReadPixel(70, 40), Black);
    EXPECT_EQ(renderer.ReadPixel(70, 29), Black);
}

// Layer and order for a red and a blue sprite at the same place, and the colour that should show.
struct OrderCase {
    std::string redLayer;
    int redOrder;
    std::string blueLayer;
    int blueOrder;
    Color32 onTop;
};

TEST_F(SpriteDrawingTest, SortingLayerThenOrderDecidesWhichOverlappingSpriteIsOnTop) {
    // The layer is compared before the order: Token at 0 beats Tile at 10, and Background at 0
    // beats Default at 100. The order decides only within one layer, where the higher number is on
    // top.
    const OrderCase cases[] = {
        {"Token", 0, "Tile", 10, Red},
        {"Tile", 0, "Token", -10, Blue},
        {"Tile", 5, "Tile", 1, Red},
        {"Tile", -1, "Tile", 1, Blue},
        {"Background", 0, "Default", 100, Red},
        // An unknown layer sorts as Default.
        {"No Such Layer", 1, "Default", 0, Red},
        {"No Such Layer", 0, "Background", 0, Blue},
    };
    auto& red = AddSprite(SolidSprite(10, 10, Red));
    auto& blue = AddSprite(SolidSprite(10, 10, Blue));
    // Blue is added after red throughout, so the rows that expect red show that the order of
    // adding does not decide.
    for (const OrderCase& c : cases) {
        red.SetSortingLayerName(c.redLayer);
        red.SetSortingOrder(c.redOrder);
        blue.SetSortingLayerName(c.blueLayer);
        blue.SetSortingOrder(c.blueOrder);
        EXPECT_EQ(DrawAndRead(50, 50), c.onTop)
            << c.redLayer << " " << c.redOrder << " against " << c.blueLayer << " " << c.blueOrder;
    }
}

TEST_F(SpriteDrawingTest, InactiveOrDisabledSpritesAreNotDrawn) {
    auto& sprite = AddSprite(SolidSprite(10, 10, Red));
    sprite.SetEnabled(false);
    EXPECT_EQ(DrawAndRead(50, 50), Black);
    sprite.SetEnabled(true);
    // The component is enabled again by now, so the inactive node alone must hide the sprite.
    sprite.GetNode().SetActive(false);
    EXPECT_EQ(DrawAndRead(50, 50), Black);
    sprite.GetNode().SetActive(true);
    EXPECT_EQ(DrawAndRead(50, 50), Red);
}

TEST_F(SpriteDrawingTest, DisabledMaterialGreysWhileTheSameTextureStillDrawsInColour) {
    // Both nodes share this sprite and so one texture; greying must not alter the pixels that the
    // plain one draws from.
    const auto sprite = SolidSprite(10, 10, {200, 40, 40});
    AddSprite(sprite, {-2, 0, 0}).SetMaterial(engine::Material::Disabled());
    AddSprite(sprite, {2, 0, 0});
    renderer.RenderFrame();
    // World x -2 is pixel 30 and world x 2 is pixel 70. The weights 77, 150 and 29 add up to 256,
    // so the luma is 22560 / 256 = 88 in whole numbers, and 88 × 0.85 is about 75.
    const Color32 grey = renderer.ReadPixel(30, 50);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    // Luma of (200, 40, 40), then the disabled look's 0.85 tint.
    EXPECT_NEAR(grey.r, (77 * 200 + 150 * 40 + 29 * 40) / 256 * 0.85, 2);
    EXPECT_EQ(renderer.ReadPixel(70, 50), Color32(200, 40, 40));
}

TEST_F(SpriteDrawingTest, ChangedPixelsAreSentAgainInBothLooks) {
    const auto sprite = SolidSprite(10, 10, Red);
    auto& grey = AddSprite(sprite, {-2, 0, 0});
    grey.SetMaterial(engine::Material::Disabled());
    AddSprite(sprite, {2, 0, 0});
    // This first frame has to come before the edit, so that the texture has already been drawn in
    // both looks when its pixels change.
    renderer.RenderFrame();
    const Color32 greyRed = renderer.ReadPixel(30, 50);

    SDL_Surface* pixels = sprite->texture->Pixels();
    const SDL_Rect corner{0, 0, 5, 5};
    SDL_FillRect(pixels, &corner, SDL_MapRGBA(pixels->format, 0, 0, 255, 255));
    // The surface was written to directly, so the texture is told which rectangle changed; it has
    // to cover the filled corner.
    sprite->texture->Changed(0, 0, 5, 5);
    renderer.RenderFrame();
    // The plain sprite starts at pixel (65, 45), so its changed corner is columns 65 to 69 and
    // rows 45 to 49. (66, 46) lies in it and (73, 53) does not. The grey sprite is the same
    // picture 40 pixels further left, and blue has a darker luma than red.
    EXPECT_EQ(renderer.ReadPixel(66, 46), Blue);
    EXPECT_EQ(renderer.ReadPixel(73, 53), Red);
    EXPECT_NE(renderer.ReadPixel(26, 46), greyRed);
    EXPECT_EQ(renderer.ReadPixel(33, 53), greyRed);
}

TEST_F(SpriteDrawingTest, BrightnessAddsThePictureOntoItself) {
    auto& sprite = AddSprite(SolidSprite(10, 10, {100, 60, 20}));
    sprite.SetMaterial(engine::Material::Targeted());
    // Half of the picture is added onto itself: 100 + 50, 60 + 30 and 20 + 10.
    EXPECT_TRUE(Near(DrawAndRead(50, 50), {150, 90, 30}, 2));

    // The tint applies before the doubling: (100, 60, 20) times red is (100, 0, 0), and brightness
    // 1 adds that once more for 200.
    auto bright = std::make_shared<engine::Material>("Bright red");
    bright->SetTint({1, 0, 0});
    bright->SetBrightness(1);
    sprite.SetMaterial(bright);
    EXPECT_TRUE(Near(DrawAndRead(50, 50), {200, 0, 0}, 2));
}

TEST_F(SpriteDrawingTest, FlipMirrorsAboutThePivot) {
    // Left half red, right half blue, placed by its left edge at the origin.
    SDL_Surface* pixels = SolidSurface(10, 10, Blue);
    const SDL_Rect left{0, 0, 5, 10};
    SDL_FillRect(pixels, &left, SDL_MapRGBA(pixels->format, 255, 0, 0, 255));
    auto& sprite = AddSprite(WholeSprite(std::make_shared<engine::Texture>(pixels), {0, 0.5f}));

    renderer.RenderFrame();
    // With its left edge at pixel 50, red fills columns 50 to 54 and blue 55 to 59.
    EXPECT_EQ(renderer.ReadPixel(52, 50), Red);
    EXPECT_EQ(renderer.ReadPixel(57, 50), Blue);
    EXPECT_EQ(renderer.ReadPixel(45, 50), Black);

    // The pivot stays at pixel 50 while the picture turns over to its left: red now fills columns
    // 45 to 49 and blue 40 to 44.
    sprite.SetFlipX(true);
    renderer.RenderFrame();
    EXPECT_EQ(renderer.ReadPixel(47, 50), Red);
    EXPECT_EQ(renderer.ReadPixel(42, 50), Blue);
    EXPECT_EQ(renderer.ReadPixel(55, 50), Black);
}

TEST_F(SpriteDrawingTest, BoundsFollowTheNodesScaleAndRotation) {
    auto& sprite = AddSprite(SolidSprite(20, 10, Red), {1, 1, 0});
    // 20 × 10 pixels are 2 × 1 units, doubled to 4 × 2. Extents are half sizes, hence 2 and 1.
    sprite.GetTransform().SetLocalScale({2, 2, 1});
    engine::Bounds bounds = sprite.Bounds();
    EXPECT_NEAR(bounds.center.x, 1, 1e-5);
    EXPECT_NEAR(bounds.center.y, 1, 1e-5);
    EXPECT_NEAR(bounds.extents.x, 2, 1e-5);
    EXPECT_NEAR(bounds.extents.y, 1, 1e-5);

    // A quarter turn swaps the extents of the box, which stays aligned to the axes.
    sprite.GetTransform().SetLocalRotation(engine::Quaternion::FromZ(90));
    bounds = sprite.Bounds();
    EXPECT_NEAR(bounds.extents.x, 1, 1e-5);
    EXPECT_NEAR(bounds.extents.y, 2, 1e-5);
}

TEST_F(SpriteDrawingTest, FramesDrawOnTheLoopsRenderEvent) {
    // RenderFrame is not called here, so the red pixel can only come from the loop's own frame.
    renderer.DrawEachFrame(Loop());
    AddSprite(SolidSprite(10, 10, Red));
    Loop().RunFrame();
    EXPECT_EQ(renderer.ReadPixel(50, 50), Red);
}
