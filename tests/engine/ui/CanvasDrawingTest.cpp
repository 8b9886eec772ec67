/*
 * Draws canvases through the whole engine and checks the result by reading single pixels back from
 * the renderer. A test builds its nodes through the fixture, calls Draw, which runs one loop frame
 * and then renders, and compares pixels with At, which counts rows from the bottom. Probes sit
 * just inside and just outside an expected edge, or where two things overlap, so one pixel tells
 * which was drawn last. A scene changed after a Draw needs another Draw before its pixels are read
 * again.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using engine::Color32;

namespace {

// Pixels of the 100 × 100 frame counted from the bottom left, as UI positions are.
class CanvasDrawingTest : public UiFixture {
protected:
    // ReadPixel counts rows from the top, so y 0 becomes row 99. The 99 ties this to a frame 100
    // pixels high; a test may change the width but not the height.
    Color32 At(int x, int y) { return renderer.ReadPixel(x, 99 - y); }
    void Draw() {
        Loop().RunFrame();
        renderer.RenderFrame();
    }
    // An image from (x, y) pixels off the canvas's bottom left.
    engine::Image& AddImageAt(engine::Node& parent, float x, float y, float width, float height,
                              engine::Color color) {
        // Anchors and pivot are all at the lower left corner, so the size is given outright and
        // (x, y) is that corner itself.
        return AddImage(parent, {{0, 0}, {0, 0}, {0, 0}, {width, height}, {x, y}}, color);
    }

    static constexpr engine::Color red{1, 0, 0, 1};
    static constexpr engine::Color blue{0, 0, 1, 1};
};

}  // namespace

TEST_F(CanvasDrawingTest, AnOverlayImageFillsItsRectangleInPixels) {
    engine::Canvas& canvas = AddCanvas();
    AddImageAt(canvas.GetNode(), 10, 10, 20, 10, red);
    Draw();
    EXPECT_EQ(At(10, 10), Red);
    EXPECT_EQ(At(29, 19), Red);
    // The image covers x 10 to 29 and y 10 to 19, so 30 and 20 are the first column and row
    // outside it.
    EXPECT_EQ(At(30, 15), Black);
    EXPECT_EQ(At(15, 20), Black);
}

TEST_F(CanvasDrawingTest, FillAmountCutsTheImageFromTheLeft) {
    engine::Canvas& canvas = AddCanvas();
    // Half of 40 pixels leaves 0 to 19 lit; the probes lie on either side of the cut at 20.
    AddImageAt(canvas.GetNode(), 0, 0, 40, 10, red).SetFillAmount(0.5f);
    Draw();
    EXPECT_EQ(At(19, 5), Red);
    EXPECT_EQ(At(21, 5), Black);
}

TEST_F(CanvasDrawingTest, ColourIsMultipliedByTheAlphaOfNestedGroups) {
    engine::Canvas& canvas = AddCanvas();
    engine::Node& outer =
        AddRect(canvas.GetNode(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}).GetNode();
    outer.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    engine::Image& half = AddImageAt(outer, 0, 0, 10, 10, {1, 1, 1, 1});
    // A group left at its defaults must not change the product: this image still gets the outer
    // 0.5.
    half.GetNode().AddComponent<engine::CanvasGroup>();
    engine::Image& quarter = AddImageAt(outer, 20, 0, 10, 10, {1, 1, 1, 0.5f});
    Draw();
    // White over black at alpha 0.5 is 255 × 0.5, about 128. The other image multiplies its own
    // colour's 0.5 by the group's 0.5, which gives 0.25 and about 64.
    EXPECT_TRUE(Near(At(5, 5), {128, 128, 128}));
    EXPECT_TRUE(Near(At(25, 5), {64, 64, 64}));
    // Ignoring the parents drops the outer 0.5, so the colour's own 0.5 remains and the pixel
    // rises from 64 to 128.
    quarter.GetNode().AddComponent<engine::CanvasGroup>().SetIgnoreParentGroups(true);
    Draw();
    EXPECT_TRUE(Near(At(25, 5), {128, 128, 128}));
}

TEST_F(CanvasDrawingTest, OverlaysDrawOverTheCamerasAndInHierarchyOrder) {
    AddSprite(SolidSprite(100, 100, Red));
    engine::Canvas& canvas = AddCanvas();
    AddImageAt(canvas.GetNode(), 0, 0, 60, 60, blue);
    AddImageAt(canvas.GetNode(), 40, 40, 60, 60, {0, 1, 0, 1});
    Draw();
    EXPECT_EQ(At(10, 10), Blue);
    // Both images cover 40 to 59, so the later sibling must win here. The point (90, 10) lies
    // outside both and shows the sprite.
    EXPECT_EQ(At(50, 50), (Color32{0, 255, 0}));
    EXPECT_EQ(At(90, 10), Red);
}

TEST_F(CanvasDrawingTest, ACameraCanvasSortsAmongTheSpritesByItsLayer) {
    engine::Canvas& canvas = AddCanvas("Board UI", engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas.SetSortingLayerName("Tile");
    AddImageAt(canvas.GetNode(), 0, 0, 100, 100, blue);
    engine::Node& popup =
        AddRect(canvas.GetNode(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}).GetNode();
    auto& nested = popup.AddComponent<engine::Canvas>();
    nested.SetOverrideSorting(true);
    nested.SetSortingLayerName("Token");
    // The corner sprite shares the layer \"Token\", so the order within the layer has to put the
    // popup in front of it.
    nested.SetSortingOrder(5);
    AddImageAt(popup, 80, 80, 20, 20, {0, 1, 0, 1});
    // Unit sprites: 20 pixels square; the canvas shows the world at 10 pixels per unit.
    engine::SpriteRenderer& below = AddSprite(SolidSprite(20, 20, White), {-3, 0, 0});
    // The expected pixels need the layers to rank Background, Tile, Token. The sprite at x -3 is
    // centred on pixel 50 - 30 = 20 and is hidden by the canvas; the one at x 3 is centred on 80
    // and covers it.
    below.SetSortingLayerName("Background");
    engine::SpriteRenderer& above = AddSprite(SolidSprite(20, 20, Red), {3, 0, 0});
    above.SetSortingLayerName("Token");
    engine::SpriteRenderer& corner = AddSprite(SolidSprite(20, 20, Red), {4, 4, 0});
    corner.SetSortingLayerName("Token");
    Draw();
    EXPECT_EQ(At(20, 50), Blue);
    EXPECT_EQ(At(80, 50), Red);
    EXPECT_EQ(At(90, 90), (Color32{0, 255, 0})) << "the nested canvas sorts above the sprite";
}

TEST_F(CanvasDrawingTest, ALabelDrawsItsTextInsideItsRectangleAndBestFitShrinksIt) {
    // Only the width grows, so At still turns rows the right way up.
    renderer.Resize({200, 100});
    engine::Canvas& canvas = AddCanvas();
    engine::RectTransform& box =
        AddRect(canvas.GetNode(), {{0, 0}, {0, 0}, {0, 0}, {120, 40}, {40, 30}});
    auto& label = box.GetNode().AddComponent<engine::Text>();
    label.SetText("<b>Hi</b>");
    label.SetFontSize(30);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    Draw();
    int lit = 0;
    for (int x = 0; x < 200; ++x) {
        for (int y = 0; y < 100; ++y) {
            if (At(x, y) == Black) continue;
            EXPECT_TRUE(x >= 40 && x < 160 && y >= 30 && y < 70) << x << "," << y;
            ++lit;
        }
    }
    // Without this count the loop above would also pass on a frame where no text was drawn.
    EXPECT_GT(lit, 50);
    EXPECT_FLOAT_EQ(label.FontSizeUsed(), 30);

    label.SetText("A much longer line than the box can hold at thirty");
    label.SetResizeTextForBestFit(true);
    label.SetResizeTextMinSize(6);
    label.SetResizeTextMaxSize(30);
    Draw();
    EXPECT_LT(label.FontSizeUsed(), 30);
    EXPECT_GE(label.FontSizeUsed(), 6);
}

TEST_F(CanvasDrawingTest, AWorldCanvasStandsWhereItsNodeIsAndHitsThroughTheCamera) {
    engine::Node& token = TestScene().AddRoot("Token");
    token.GetTransform().SetPosition({2, 0, 0});
    engine::Node& ui = token.AddChild("Token UI");
    ui.GetTransform().SetLocalScale({0.1f, 0.1f, 1});
    auto& canvas = ui.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::Canvas::RenderMode::WorldSpace);
    canvas.SetWorldCamera(camera);
    // 20 units scaled by 0.1 make two world units, or 20 pixels. With the token at x 2 the canvas
    // is centred on pixel 70 and covers x 60 to 79 and y 40 to 59.
    canvas.GetComponent<engine::RectTransform>()->SetSizeDelta({20, 20});
    engine::Image& image = AddImage(ui, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}, blue);
    Draw();
    EXPECT_EQ(engine::GraphicRaycaster::Raycast({70, 50}), &image.GetNode());
    // Two units square around (2, 0), ten pixels per unit.
    EXPECT_EQ(At(61, 50), Blue);
    EXPECT_EQ(At(78, 41), Blue);
    EXPECT_EQ(At(59, 50), Black);
    // Moving the parent must carry the canvas along, both for drawing and for hits: the centre
    // goes to pixel 30, and the old place must answer with no node.
    token.GetTransform().SetPosition({-2, 0, 0});
    Draw();
    EXPECT_EQ(At(30, 50), Blue);
    EXPECT_EQ(At(70, 50), Black);
    EXPECT_EQ(engine::GraphicRaycaster::Raycast({70, 50}), nullptr);
}
