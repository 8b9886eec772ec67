#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/math/Quaternion.h"
#include "engine/render/Material.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Color32;

class TextureTest : public RenderFixture {};

// A texture on the software renderer is held once, by the renderer: it still draws, in colour
// and grey, its pixels are there whenever they are asked for, and they come back into memory of
// their own when that renderer is replaced.
TEST_F(TextureTest, ATextureGoesIntoTheSoftwareRendererAndComesBackWhenItIsReplaced) {
    const Color32 colour{200, 40, 90};
    auto texture = std::make_shared<engine::Texture>(SolidSurface(10, 10, colour));
    texture->Seal();
    auto& sprite = AddSprite(WholeSprite(texture));
    EXPECT_TRUE(Near(DrawAndRead(50, 50), colour));
    EXPECT_FALSE(texture->HoldsPixels());

    sprite.SetMaterial(engine::Material::Disabled());
    const Color32 grey = DrawAndRead(50, 50);
    EXPECT_TRUE(grey.r == grey.g && grey.g == grey.b && grey.r > 0) << +grey.r << "," << +grey.g;
    EXPECT_FALSE(texture->HoldsPixels());

    const SDL_Surface* pixels = texture->Pixels();
    ASSERT_NE(pixels, nullptr);
    const uint32_t argb = static_cast<const uint32_t*>(pixels->pixels)[5 * pixels->w + 5];
    EXPECT_EQ(argb, 0xFF000000u | colour.r << 16 | colour.g << 8 | colour.b);

    // A new software renderer (a resized headless output) draws it again from pixels kept as
    // the old one went.
    sprite.SetMaterial(engine::Material::Normal());
    renderer.RenderFrame();
    EXPECT_FALSE(texture->HoldsPixels());
    renderer.Resize({100, 100});
    EXPECT_TRUE(texture->HoldsPixels());
    EXPECT_TRUE(Near(DrawAndRead(50, 50), colour));
    EXPECT_FALSE(texture->HoldsPixels());
}

// Text pages change as they fill: in place, in the software renderer's texture.
TEST_F(TextureTest, AnUnsealedTextureChangesWhereTheRendererHoldsIt) {
    auto texture = std::make_shared<engine::Texture>(SolidSurface(10, 10, Red));
    auto& sprite = AddSprite(WholeSprite(texture));
    EXPECT_EQ(DrawAndRead(50, 50), Red);
    EXPECT_FALSE(texture->HoldsPixels());
    const auto grey = [&] {
        sprite.SetMaterial(engine::Material::Disabled());
        const Color32 drawn = DrawAndRead(50, 50);
        sprite.SetMaterial(engine::Material::Normal());
        EXPECT_TRUE(drawn.r == drawn.g && drawn.g == drawn.b) << +drawn.r << "," << +drawn.g;
        return drawn.r;
    };
    EXPECT_LT(grey(), 100);
    SDL_FillRect(texture->Pixels(), nullptr, 0xFFFFFFFF);
    texture->Changed(0, 0, 10, 10);
    EXPECT_EQ(DrawAndRead(50, 50), White);
    EXPECT_GT(grey(), 200) << "the grey copy follows the change";
    texture->Seal();
    EXPECT_THROW(texture->Changed(0, 0, 1, 1), std::logic_error);
}

TEST_F(TextureTest, AGrownTextureDrawsItsNewRowsAndKeepsItsOldOnes) {
    auto texture = std::make_shared<engine::Texture>(SolidSurface(10, 10, Red));
    auto sprite = WholeSprite(texture);
    AddSprite(sprite);
    EXPECT_EQ(DrawAndRead(50, 50), Red);
    texture->Grow(20);
    const SDL_Rect added{0, 10, 10, 10};
    SDL_FillRect(texture->Pixels(), &added, 0xFF0000FF);
    texture->Changed(0, 10, 10, 10);
    sprite->size = {10, 20};
    renderer.RenderFrame();
    EXPECT_EQ(renderer.ReadPixel(50, 44), Red);
    EXPECT_EQ(renderer.ReadPixel(50, 55), Blue);
    texture->Seal();
    EXPECT_THROW(texture->Grow(30), std::logic_error);
}

namespace {

// A page whose every texel differs from its neighbours, the same on a page of any size.
std::shared_ptr<engine::Texture> PatternPage(int width, int height) {
    auto page = std::make_shared<engine::Texture>(width, height);
    SDL_Surface* pixels = page->Pixels();
    for (int y = 0; y < height; ++y) {
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels->pixels) + y * pixels->pitch);
        for (int x = 0; x < width; ++x)
            row[x] = 0xFF000000u | (x * 37 & 0xFF) << 16 | (y * 53 & 0xFF) << 8 | ((x ^ y) & 0xFF);
    }
    page->Seal();
    return page;
}

struct CutCase {
    engine::Vector2Int page;
    // Where the sprite's texels start: where texel / side × side, in floats, falls short.
    engine::Vector2Int at;
    float scale;
    float degrees;
};

}  // namespace

// A sprite drawn from a page of any size shows the same texels as from a page whose sides are
// powers of two, where texture coordinates are exact: straight (SDL copies a rectangle),
// scaled, and turned (SDL draws triangles).
TEST_F(TextureTest, ASpriteDrawsTheSameTexelsFromAPageOfAnySize) {
    const CutCase cases[] = {
        {{720, 1000}, {113, 251}, 1, 0},   {{700, 721}, {29, 107}, 2, 0},
        {{1281, 480}, {11, 63}, 0.5f, 0},  {{720, 1000}, {181, 502}, 1, 90},
        {{700, 1281}, {53, 21}, 1.5f, 30},
    };
    const auto pow2 = PatternPage(2048, 2048);
    for (const CutCase& c : cases) {
        const auto frame = [&](std::shared_ptr<engine::Texture> page) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->size = {24, 16};
            sprite->pixelsPerUnit = 10;
            sprite->texture = std::move(page);
            sprite->position = c.at;
            auto& drawn = AddSprite(sprite);
            drawn.GetTransform().SetLocalScale({c.scale, c.scale, 1});
            drawn.GetTransform().SetLocalRotation(engine::Quaternion::FromZ(c.degrees));
            renderer.RenderFrame();
            std::vector<Color32> pixels;
            for (int y = 0; y < 100; ++y) {
                for (int x = 0; x < 100; ++x)
                    pixels.push_back(renderer.ReadPixel(x, y));
            }
            drawn.GetNode().SetActive(false);
            return pixels;
        };
        const std::vector<Color32> expected = frame(pow2);
        const std::vector<Color32> drawn = frame(PatternPage(c.page.x, c.page.y));
        int differing = 0;
        for (size_t i = 0; i < drawn.size(); ++i)
            differing += drawn[i] != expected[i];
        EXPECT_EQ(differing, 0) << "a page of " << c.page.x << " × " << c.page.y << ", from "
                                << c.at.x << ", " << c.at.y;
    }
}
