/*
 * Tests what the renderer puts out: the PNG of a frame, the size after a resize, and the window
 * and null outputs measured against the headless one. Tests on RendererTest share the fixture's
 * headless renderer. The window and null tests build their own and so use no RenderFixture,
 * because a second renderer cannot be made while one lives.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "tests/engine/render/RenderFixture.h"
#include "tests/support/TemporaryDirectory.h"

using engine::Color32;

class RendererTest : public RenderFixture {};

TEST_F(RendererTest, ScreenshotWritesThePngOfTheLastFrame) {
    camera->SetBackgroundColor({0, 0.5f, 0});
    AddSprite(SolidSprite(10, 10, Red));
    renderer.RenderFrame();
    TemporaryDirectory folder;
    const auto path = (folder.Path() / "frame.png").string();
    ASSERT_TRUE(renderer.Screenshot(path));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 100);
    EXPECT_EQ(loaded->h, 100);
    const auto at = [&](int x, int y) {
        Uint8 r, g, b, a;
        SDL_LockSurface(loaded);
        const auto* row = static_cast<const Uint8*>(loaded->pixels) + y * loaded->pitch;
        // The loaded picture may have 3 or 4 bytes a pixel. Only that many are copied, and
        // starting from zero keeps the rest of the value defined.
        Uint32 pixel = 0;
        SDL_memcpy(&pixel, row + x * loaded->format->BytesPerPixel, loaded->format->BytesPerPixel);
        SDL_UnlockSurface(loaded);
        SDL_GetRGBA(pixel, loaded->format, &r, &g, &b, &a);
        return Color32(r, g, b, a);
    };
    EXPECT_EQ(at(50, 50), Red);
    EXPECT_EQ(at(5, 5), renderer.ReadPixel(5, 5));
    // Half green is 127.5 of 255, so rounding may give 127 or 128; Near allows one step either
    // way.
    EXPECT_TRUE(Near(at(5, 5), {0, 128, 0}));
    SDL_FreeSurface(loaded);
}

TEST_F(RendererTest, ScreenshotIntoAMissingFolderFails) {
    // With a frame drawn, the folder is all that stands in the way, and the failure has to come
    // back as false, not as an exception.
    renderer.RenderFrame();
    EXPECT_FALSE(renderer.Screenshot("/nonexistent-folder/frame.png"));
}

TEST_F(RendererTest, OnlyOneRendererAtATime) {
    EXPECT_EQ(&engine::Renderer::Current(), &renderer);
    // The fixture's renderer is still alive, so the constructor itself has to throw.
    EXPECT_THROW(engine::Renderer second{engine::Renderer::Output::Headless}, std::logic_error);
}

TEST_F(RendererTest, TexturesDrawnBeforeAResizeDrawAgainAfterIt) {
    AddSprite(SolidSprite(10, 10, Red));
    // Draws once so that the texture has been in use before the resize; the sprite is not touched
    // again afterwards.
    EXPECT_EQ(DrawAndRead(50, 50), Red);
    renderer.Resize({60, 60});
    // Ten units on 60 pixels: the unit sprite covers 27 to 33.
    EXPECT_EQ(DrawAndRead(30, 30), Red);
}

// Based on EngineFixture because the renderer in RenderFixture would make the window's constructor
// throw.
class RendererWindowTest : public EngineFixture {};

// A window draws with the same code into its own frame image, read back like headless.
TEST_F(RendererWindowTest, WindowFrameReadsBackLikeHeadless) {
    // Software drawing: the GL drivers here leak at exit, which the leak checker reports.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // SDL may speed up the window's surface through a GL driver of its own, even under the
    // software renderer, so that is turned off too. Both hints have to be set before the window is
    // made.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Lets the renderer be built inside the try block and live on after it.
    std::optional<engine::Renderer> window;
    try {
        window.emplace(engine::Renderer::Output::Window, engine::Vector2Int{100, 100});
    } catch (const std::runtime_error& error) {
        // Where no window can be opened the test is skipped. A std::logic_error, as from a second
        // renderer, is not caught and fails it.
        GTEST_SKIP() << error.what();
    }
    TestScene().AddRoot("Camera").AddComponent<engine::Camera>().SetBackgroundColor({0, 0, 1});
    TestScene().AddRoot("Sprite").AddComponent<engine::SpriteRenderer>().SetSprite(
        SolidSprite(10, 10, {255, 0, 0}));
    window->RenderFrame();
    const engine::Vector2Int size = window->Size();
    // The middle is worked out from the size the window reports, not from the size asked for.
    EXPECT_EQ(window->ReadPixel(size.x / 2, size.y / 2), Color32(255, 0, 0));
    EXPECT_EQ(window->ReadPixel(1, 1), Color32(0, 0, 255));
}

// The null output draws the frames a headless one of its size draws, by the same calls.
TEST(NullRendererTest, DrawsTheSameCallsAsAHeadlessOutputOfItsSize) {
    // Index 0 holds the headless count and index 1 the null one, picked by the comparison at the
    // end of the loop.
    int calls[2] = {0, 0};
    for (const auto output : {engine::Renderer::Output::Headless, engine::Renderer::Output::Null}) {
        // Each round has its own runtime and renderer. The renderer is declared later and so
        // destroyed first, and it is gone before the next round makes another.
        engine::Runtime runtime(std::make_unique<engine::VirtualClock>());
        engine::SceneManager::Register("Null", [](engine::Scene& scene) {
            engine::Node& camera = scene.AddRoot("Camera");
            camera.GetTransform().SetPosition({0, 0, -10});
            camera.AddComponent<engine::Camera>();
            for (const float x : {-1.f, 1.f}) {
                engine::Node& node = scene.AddRoot("Sprite");
                node.GetTransform().SetPosition({x, 0, 0});
                node.AddComponent<engine::SpriteRenderer>().SetSprite(
                    SolidSprite(8, 8, {255, 0, 0}));
            }
        });
        engine::SceneManager::Load("Null");
        engine::Renderer renderer(output, {300, 200});
        runtime.Loop().RunFrames(2);
        EXPECT_EQ(renderer.Size(), (engine::Vector2Int{300, 200}));
        EXPECT_EQ(engine::Camera::ScreenSize(), (engine::Vector2Int{300, 200}));
        // The renderer is not tied to the loop here, so the two frames above drew nothing and this
        // is the first one.
        renderer.RenderFrame();
        EXPECT_EQ(renderer.FramesDrawn(), 1);
        calls[output == engine::Renderer::Output::Null] = renderer.DrawCallsLastFrame();
    }
    // Two counts of zero would also be equal, so the headless output must have drawn something.
    EXPECT_GT(calls[0], 0);
    EXPECT_EQ(calls[1], calls[0]);
}
