/*
 * Drives the draw list by hand and checks the frame that comes out of it. A probe component in the
 * scene runs a test's callback while the renderer builds a frame; the callback adds items with a
 * chosen state, and the test then reads pixels and the draw call count back from the headless
 * renderer. The last test needs no frame and checks a list of its own. Target coordinates have y
 * growing downwards from the top left, while screen points count from the bottom left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/TextureAtlas.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Color32;
using engine::DrawList;

namespace {

// Submits whatever its function adds, over the screen after the cameras.
class OverlayProbe : public engine::Drawable {
public:
    // Has to be set before a frame is rendered, because SubmitOverlay calls it unchecked and an
    // empty std::function throws. What it captures by reference must outlive that frame.
    std::function<void(DrawList&, const engine::Affine2D&)> add;

    // Adds nothing for a camera, so a test's items come from the overlay pass alone.
    void Submit(DrawList&, const engine::Camera&) override {}
    void SubmitOverlay(DrawList& list, const engine::Affine2D& screenToTarget) override {
        add(list, screenToTarget);
    }
};

// A square in target pixels from (x, y), top left, of side `size`.
void AddSquare(DrawList& list, const DrawList::State& state, float x, float y, float size,
               Color32 color) {
    // The corners run from the top left by way of the top right, and the square has no texture
    // unless `state` names one.
    list.AddQuad(state, {{{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}}}, {}, color);
}

}  // namespace

class DrawListTest : public RenderFixture {
protected:
    // Each call adds another probe to the scene, so a test calls it once.
    OverlayProbe& Probe() { return TestScene().AddRoot("Probe").AddComponent<OverlayProbe>(); }
};

TEST_F(DrawListTest, OverlayDrawsOverTheCamerasInScreenPointsFromTheBottomLeft) {
    AddSprite(SolidSprite(100, 100, Blue));
    Probe().add = [](DrawList& list, const engine::Affine2D& screenToTarget) {
        // The bottom-left screen pixel, as a flat square from screen (0, 0) to (10, 10).
        const engine::Vector2 topLeft = screenToTarget.Apply({0, 10});
        // Screen (0, 10) becomes target (0, 90), so the square fills rows 90 to 99: row 95 is red,
        // and row 85 still shows the sprite that covers the whole screen.
        AddSquare(list, {}, topLeft.x, topLeft.y, 10, Red);
    };
    renderer.RenderFrame();
    EXPECT_EQ(renderer.ReadPixel(5, 95), Red);
    EXPECT_EQ(renderer.ReadPixel(5, 85), Blue);
}

// Text is rendered into its pages as the frame is built: a page that grows for a run late in
// the frame still draws the runs added before from their own texels.
TEST_F(DrawListTest, AnItemDrawsItsTexelsThoughItsPageGrewLaterInTheFrame) {
    // Two pictures 10 wide cannot sit side by side in a page 16 wide, so the second needs new
    // rows; 10 + 40 of them stay within the limit of 64.
    engine::TextureAtlas atlas("Growing", {16, 64});
    SDL_Surface* red = SolidSurface(10, 10, Red);
    SDL_Surface* blue = SolidSurface(10, 40, Blue);
    Probe().add = [&](DrawList& list, const engine::Affine2D&) {
        const auto square = [&](SDL_Surface* pixels, float x) {
            const auto sprite = atlas.Add({"square", pixels});
            DrawList::State state;
            state.texture = sprite->texture.get();
            // The texel rectangle is taken here, so the first quad gets its own while the page is
            // still short.
            list.AddQuad(state, {{{x, 0}, {x + 10, 0}, {x + 10, 10}, {x, 10}}},
                         DrawList::UvRect::Of(*sprite), White);
            return sprite;
        };
        const auto first = square(red, 0);
        const int rows = first->texture->Height();
        square(blue, 20);
        // Without this growth the pixels below would prove nothing.
        EXPECT_GT(first->texture->Height(), rows) << "the page grew for the second picture";
    };
    renderer.RenderFrame();
    // First, middle and last row of the square: a rectangle stretched with the page would reach
    // past the red texels.
    for (int y : {0, 5, 9})
        EXPECT_EQ(renderer.ReadPixel(5, y), Red) << y;
    SDL_FreeSurface(red);
    SDL_FreeSurface(blue);
}

TEST_F(DrawListTest, ClipRectangleCutsItsItemsOnly) {
    Probe().add = [](DrawList& list, const engine::Affine2D&) {
        DrawList::State clipped;
        // The clip ends at column 49 and the red square spans columns 20 to 79, so pixel 40 is red
        // and pixel 60 stays black. The blue square has no clip and shows at column 60, which
        // proves the clip did not carry over.
        clipped.clip = SDL_Rect{0, 0, 50, 100};
        AddSquare(list, clipped, 20, 0, 60, Red);
        AddSquare(list, {}, 20, 70, 60, Blue);
    };
    renderer.RenderFrame();
    EXPECT_EQ(renderer.ReadPixel(40, 30), Red);
    EXPECT_EQ(renderer.ReadPixel(60, 30), Black);
    EXPECT_EQ(renderer.ReadPixel(60, 80), Blue);
    EXPECT_EQ(renderer.DrawCallsLastFrame(), 2);
}

TEST_F(DrawListTest, HierarchyOrderKeepsTiedItemsInItsOrderWhateverTheirTextures) {
    // These pointers keep the textures alive through the frame, as the state holds them only as
    // raw pointers.
    const auto red = SolidSprite(2, 2, Red), blue = SolidSprite(2, 2, Blue);
    // The blue texture was made last, so grouping by texture alone would draw it on top.
    Probe().add = [&](DrawList& list, const engine::Affine2D&) {
        DrawList::State state;
        // Red is added first but has the higher order, so drawing in the order of adding would
        // also fail here.
        state.hierarchyOrder = 1;
        state.texture = red->texture.get();
        list.AddQuad(state, {{{40, 40}, {60, 40}, {60, 60}, {40, 60}}}, {}, White);
        state.hierarchyOrder = 0;
        state.texture = blue->texture.get();
        list.AddQuad(state, {{{40, 40}, {60, 40}, {60, 60}, {40, 60}}}, {}, White);
    };
    EXPECT_EQ(DrawAndRead(50, 50), Red);
}

TEST_F(DrawListTest, FlatItemsTakeTheirLookFromTheirColours) {
    Probe().add = [](DrawList& list, const engine::Affine2D&) {
        DrawList::State state;
        state.material = engine::Material::Disabled().get();
        AddSquare(list, state, 0, 0, 50, {200, 40, 40});
    };
    const Color32 grey = DrawAndRead(10, 10);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    // The black background has equal channels too; a value above zero shows that the square was
    // drawn.
    EXPECT_GT(grey.r, 0);
}

TEST_F(DrawListTest, BrokenGeometryIsRefused) {
    DrawList list;
    const SDL_Vertex vertex{{0, 0}, {255, 255, 255, 255}, {0, 0}};
    const SDL_Vertex vertices[] = {vertex, vertex, vertex};
    // With three vertices the last valid index is 2, so 3 is refused; two indices make no whole
    // triangle. Neither attempt may leave an item behind.
    const int pastTheEnd[] = {0, 1, 3};
    const int notTriangles[] = {0, 1};
    EXPECT_FALSE(list.Add({}, vertices, pastTheEnd));
    EXPECT_FALSE(list.Add({}, vertices, notTriangles));
    EXPECT_EQ(list.ItemCount(), 0u);
    const int triangle[] = {0, 1, 2};
    EXPECT_TRUE(list.Add({}, vertices, triangle));
}
