/*
 * Checks that the loop draws a new frame when something on the screen has changed and otherwise
 * keeps the last one. The fixture builds a small scene, ties the renderer to the loop and lets it
 * settle; the tests then change one thing, run more frames and compare the renderer's count of
 * drawn frames before and after. Pixels are read as well, to show that the kept or new picture is
 * the right one.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/TemporaryDirectory.h"

using engine::Color32;

namespace {

// What a change may act on.
struct Parts {
    // References to parts that the scene and the fixture own. After a change that destroys one,
    // such as CameraRemoved, that reference must not be used again.
    engine::SpriteRenderer& red;
    engine::SpriteRenderer& blue;
    engine::Image& panel;
    engine::Text& label;
    engine::Camera& camera;
    engine::Renderer& renderer;
};

// A still screen drawn by the loop: a red sprite under a blue one at the origin, a black
// camera background and an overlay canvas with a green panel and a label at the bottom.
class RedrawTest : public UiFixture {
protected:
    RedrawTest() {
        red = &AddSprite(SolidSprite(20, 20, Red));
        blue = &AddSprite(SolidSprite(10, 10, Blue));
        // Blue covers pixels 45 to 54 each way and red 40 to 59, so red stays visible as a frame
        // around blue, for example at (42, 42).
        blue->SetSortingOrder(1);
        engine::Canvas& canvas = AddCanvas();
        panel = &AddImage(canvas.GetNode(), {{0, 0}, {0, 0}, {0, 0}, {30, 20}, {0, 0}},
                          {0, 1, 0, 1}, "Panel");
        engine::RectTransform& rect =
            AddRect(canvas.GetNode(), {{0, 0}, {1, 0}, {0, 0}, {0, 20}, {0, 0}}, "Label");
        label = &rect.GetNode().AddComponent<engine::Text>();
        label->SetText("Score 12");
        label->SetFontSize(12);
        // Tied to the loop only when the scene is complete. The three frames that follow draw one
        // picture between them, which StillScreenIsDrawnOnceAndKeepsItsPicture relies on.
        renderer.DrawEachFrame(Loop());
        Loop().RunFrames(3);
    }

    // The frames drawn over the next `frames` frames of the loop.
    int DrawnOver(int frames) {
        // The renderer's count runs on from its creation, so only the difference belongs to these
        // frames.
        const int before = renderer.FramesDrawn();
        Loop().RunFrames(frames);
        return renderer.FramesDrawn() - before;
    }

    Parts All() { return {*red, *blue, *panel, *label, *camera, renderer}; }

    // Set by the constructor; the scene's nodes own the components.
    engine::SpriteRenderer* red = nullptr;
    engine::SpriteRenderer* blue = nullptr;
    engine::Image* panel = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(RedrawTest, StillScreenIsDrawnOnceAndKeepsItsPicture) {
    // Sixty frames of the loop without a change draw nothing, and the total stays at the one frame
    // from the constructor.
    EXPECT_EQ(DrawnOver(60), 0);
    EXPECT_EQ(renderer.FramesDrawn(), 1);

    EXPECT_EQ(renderer.ReadPixel(50, 50), Blue);
    EXPECT_EQ(renderer.ReadPixel(42, 42), Red);
    EXPECT_EQ(renderer.ReadPixel(5, 95), (Color32{0, 255, 0}));
    EXPECT_EQ(renderer.ReadPixel(5, 5), Black);
    TemporaryDirectory folder;
    const auto path = (folder.Path() / "kept.png").string();
    // Taken long after the only drawn frame, so the file has to come from the kept picture.
    ASSERT_TRUE(renderer.Screenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loader chooses the format by the file; converting gives the fixed layout that the shifts
    // below take apart.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(argb, nullptr);
    const auto at = [&](int x, int y) {
        // The pitch is in bytes and the pixels are read as 4-byte values: with a pitch of 400,
        // (50, 50) is element 50 * 400 / 4 + 50 = 5050.
        const uint32_t p = static_cast<const uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x];
        return Color32(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF, p >> 24);
    };
    EXPECT_EQ(at(50, 50), Blue);
    EXPECT_EQ(at(42, 42), Red);
    EXPECT_EQ(at(5, 95), (Color32{0, 255, 0}));
    SDL_FreeSurface(argb);
}

struct Change {
    // Becomes the end of the test's name, so it must be unique in the list and hold only letters,
    // digits and underscores.
    const char* name;
    std::function<void(const Parts&)> apply;
};

// GoogleTest finds this by the argument's namespace and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

class RedrawOnChangeTest : public RedrawTest, public ::testing::WithParamInterface<Change> {};

// Each change draws one frame, and the screen then stays still again.
TEST_P(RedrawOnChangeTest, DrawsOnceAfterTheChange) {
    // If the screen were not still beforehand, a frame counted below might not come from the
    // change.
    ASSERT_EQ(DrawnOver(5), 0);
    GetParam().apply(All());
    // None would mean the change went unnoticed, and more than one that the screen did not come to
    // rest.
    EXPECT_EQ(DrawnOver(10), 1);
}

// BatchingOff and AskedTo leave the scene as it is and still have to draw a frame. To cover
// another kind of change, add a line with a name of its own.
INSTANTIATE_TEST_SUITE_P(
    EachKind, RedrawOnChangeTest,
    ::testing::Values(
        Change{"SpriteMoves",
               [](const Parts& t) {
                   t.red.GetTransform().SetPosition({0.5f, 0, 0});
               }},
        Change{"SpritesSwapOrder", [](const Parts& t) { t.red.SetSortingOrder(2); }},
        Change{"SpriteTurnsGrey",
               [](const Parts& t) { t.red.SetMaterial(engine::Material::Disabled()); }},
        Change{"SpriteHidden", [](const Parts& t) { t.blue.GetNode().SetActive(false); }},
        Change{"TexturePixelsChange",
               [](const Parts& t) {
                   engine::Texture& texture = *t.red.Sprite()->texture;
                   SDL_FillRect(texture.Pixels(), nullptr, 0xFFFFFF00);
                   // The fill above writes straight into the surface, so the texture is told which
                   // rectangle changed, here all of it.
                   texture.Changed(0, 0, texture.Width(), texture.Height());
               }},
        Change{"LabelText", [](const Parts& t) { t.label.SetText("Score 13"); }},
        Change{"LabelColour",
               [](const Parts& t) {
                   t.label.SetColor({1, 1, 0, 1});
               }},
        Change{"PanelFades",
               [](const Parts& t) {
                   // A small step, from 1 to 0.98 in alpha, has to count as a change too.
                   t.panel.SetColor({0, 1, 0, 0.98f});
               }},
        Change{"PanelFills", [](const Parts& t) { t.panel.SetFillAmount(0.5f); }},
        Change{"CameraBackground",
               [](const Parts& t) {
                   t.camera.SetBackgroundColor({0.2f, 0, 0, 1});
               }},
        Change{"CameraViewport",
               [](const Parts& t) {
                   t.camera.SetViewportRect({0, 0, 0.5f, 1});
               }},
        Change{"CameraRemoved", [](const Parts& t) { engine::Node::Destroy(t.camera.GetNode()); }},
        Change{"OutputResized",
               [](const Parts& t) {
                   // The output already has this size, yet the call still leads to one new frame.
                   t.renderer.Resize({100, 100});
               }},
        Change{"BatchingOff", [](const Parts& t) { t.renderer.SetBatching(false); }},
        Change{"AskedTo", [](const Parts& t) { t.renderer.Redraw(); }}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST_F(RedrawTest, MovingSpriteDrawsEveryFrameAndShowsWhereItIs) {
    for (int frame = 1; frame <= 4; ++frame) {
        // Moves one unit, or 10 pixels, a frame at y = 3: frame 4 puts the centre at pixel (90,
        // 20), well away from the blue sprite.
        red->GetTransform().SetPosition({static_cast<float>(frame), 3, 0});
        EXPECT_EQ(DrawnOver(1), 1);
        EXPECT_EQ(renderer.ReadPixel(50 + 10 * frame, 20), Red) << "frame " << frame;
    }
}

TEST_F(RedrawTest, UnloadedSceneLeavesTheScreen) {
    engine::SceneManager::Register("Extra", [](engine::Scene& scene) {
        engine::Node& node = scene.AddRoot("Extra sprite");
        // World (-3, 3) is pixel (20, 20), where only the black background lies once this sprite
        // is gone.
        node.GetTransform().SetPosition({-3, 3, 0});
        node.AddComponent<engine::SpriteRenderer>().SetSprite(SolidSprite(10, 10, White));
    });
    engine::SceneManager::Load("Extra", engine::LoadSceneMode::Additive);
    Loop().RunFrames(3);
    ASSERT_EQ(renderer.ReadPixel(20, 20), White);
    // The screen must be still again, so that the frame counted after Unload is due to the
    // unloading.
    ASSERT_EQ(DrawnOver(5), 0);

    engine::SceneManager::Unload("Extra");
    EXPECT_EQ(DrawnOver(5), 1);
    EXPECT_EQ(renderer.ReadPixel(20, 20), Black);
}

}  // namespace
