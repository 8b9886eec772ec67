#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Color32;

class TextureTest : public RenderFixture {};

// A sealed texture on the software renderer is held once, by the renderer: it still draws, in
// colour and grey, and its pixels come back whenever they are asked for, also when the renderer
// it let them go to is replaced.
TEST_F(TextureTest, ASealedTextureLetsItsPixelsGoToTheSoftwareRendererAndReadsThemBack) {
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

TEST_F(TextureTest, AnUnsealedTextureKeepsItsPixelsToChangeThem) {
    auto texture = std::make_shared<engine::Texture>(SolidSurface(10, 10, Red));
    AddSprite(WholeSprite(texture));
    EXPECT_EQ(DrawAndRead(50, 50), Red);
    EXPECT_TRUE(texture->HoldsPixels());
    SDL_FillRect(texture->Pixels(), nullptr, 0xFFFFFFFF);
    texture->Changed(0, 0, 10, 10);
    EXPECT_EQ(DrawAndRead(50, 50), White);
    texture->Seal();
    EXPECT_THROW(texture->Changed(0, 0, 1, 1), std::logic_error);
}
