/*
 * Tests where anchored rectangles end up in the world as the screen changes size. Each test adds
 * rectangles to a canvas through the fixture's AddRect, then compares WorldRect with numbers
 * worked out by hand. Sizes and positions are set in canvas units, while the results are in world
 * units, which are screen pixels on the overlay canvas and camera view units on the camera canvas.
 * After a change of screen size a frame has to run before an existing canvas is measured.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "tests/engine/ui/UiFixture.h"

using engine::Rect;
using engine::Vector2;

namespace {

// A screen-space canvas drawn for 400 × 800 that matches the screen's height: on a 400 × 800
// screen a canvas unit is a pixel; on 900 × 1200 it is 1.5 pixels and the canvas is 600 wide.
class RectTransformTest : public UiFixture {
protected:
    // AddCanvas places the canvas before the scaler exists. This does no harm at 400 × 800, where
    // the scaler's factor is 800 / 800 = 1, so tests may measure at this size without running a
    // frame.
    RectTransformTest() {
        renderer.Resize({400, 800});
        canvas = &AddCanvas();
        auto& scaler = canvas->GetNode().AddComponent<engine::CanvasScaler>();
        scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({400, 800});
        scaler.SetMatchWidthOrHeight(1);
    }

    // Runs a frame so that the canvas and its scaler have taken up the new size before the caller
    // measures.
    void ResizeScreen(engine::Vector2Int size) {
        renderer.Resize(size);
        Loop().RunFrame();
    }

    engine::Canvas* canvas = nullptr;
};

// Expected rectangles are x, y, width and height in pixels, with y counted up from the bottom of
// the screen.
struct LayoutCase {
    std::string name;
    RectPlacement placement;
    Rect onSmallScreen;
    Rect onLargeScreen;
};

}  // namespace

TEST_F(RectTransformTest, AnchorsPivotsAndSizesPlaceTheRectangleAtEitherScreenSize) {
    const LayoutCase cases[] = {
        {"centred",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {}},
         {150, 375, 100, 50},
         {375, 562.5f, 150, 75}},
        {"bottom left",
         {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}},
         {10, 20, 100, 50},
         {15, 30, 150, 75}},
        {"top right, pivot in the corner",
         {{1, 1}, {1, 1}, {1, 1}, {80, 40}, {-10, -10}},
         {310, 750, 80, 40},
         {765, 1125, 120, 60}},
        {"centre anchor, pivot at the top left",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {60, 30}, {}},
         {200, 370, 60, 30},
         {450, 555, 90, 45}},
        {"stretched both ways with a margin",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {}},
         {10, 20, 380, 760},
         {15, 30, 870, 1140}},
        {"stretched along the top",
         {{0, 1}, {1, 1}, {0.5f, 1}, {0, 100}, {}},
         {0, 700, 400, 100},
         {0, 1050, 900, 150}},
        {"stretched down the left half, moved",
         {{0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {5, 0}},
         {5, 0, 200, 800},
         {7.5f, 0, 450, 1200}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left the screen at 900 × 1200. The same rectangle is then measured at
        // both sizes, so it must be laid out again and not just placed well once. Rectangles of
        // earlier cases stay on the canvas as siblings.
        ResizeScreen({400, 800});
        engine::RectTransform& rect = AddRect(canvas->GetNode(), c.placement, c.name);
        ExpectRectNear(WorldRect(rect), c.onSmallScreen);
        ResizeScreen({900, 1200});
        ExpectRectNear(WorldRect(rect), c.onLargeScreen);
    }
}

TEST_F(RectTransformTest, ExpandKeepsTheWholeReferenceAreaOnScreen) {
    auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
    scaler->SetMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    ResizeScreen({800, 800});  // twice the reference width, as tall
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1);
    // Expand takes the smaller of the two ratios: min(200 / 400, 800 / 800) = 0.5. The canvas is
    // then 200 / 0.5 = 400 wide and 800 / 0.5 = 1600 tall.
    ResizeScreen({200, 800});
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    const auto& root = *canvas->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(root.Width(), 400);
    EXPECT_FLOAT_EQ(root.Height(), 1600);
}

TEST_F(RectTransformTest, OffsetsMoveEachEdgeFromItsAnchor) {
    engine::RectTransform& rect =
        AddRect(canvas->GetNode(), {{0.25f, 0}, {0.75f, 0.5f}, {0.5f, 0.5f}, {}, {}});
    // The anchors span x 100 to 300 and y 0 to 400, so the offsets give edges at 105 and 295, and
    // at 5 and 385.
    rect.SetOffsetMin({5, 5});
    rect.SetOffsetMax({-5, -15});
    ExpectRectNear(WorldRect(rect), {105, 5, 190, 380});
    EXPECT_EQ(rect.OffsetMin(), Vector2(5, 5));
    EXPECT_EQ(rect.OffsetMax(), Vector2(-5, -15));
    ResizeScreen({900, 1200});
    // Canvas units: x from 150 + 5 to 450 − 5, y from 5 to 400 − 15.
    ExpectRectNear(WorldRect(rect), {232.5f, 7.5f, 435, 570});
}

TEST_F(RectTransformTest, ChildrenAndSpritesBelowARectangleFollowIt) {
    engine::RectTransform& panel =
        AddRect(canvas->GetNode(), {{0, 0}, {1, 0}, {0.5f, 0}, {-100, 200}, {0, 50}}, "Panel");
    engine::RectTransform& child = AddRect(panel.GetNode(), {{1, 1}, {1, 1}, {1, 1}, {20, 20}, {}});
    engine::Node& marker = child.GetNode().AddChild("Marker");
    marker.AddComponent<engine::SpriteRenderer>();
    marker.GetTransform().SetLocalPosition({0, -5, 0});

    // The panel is 400 − 100 = 300 wide and covers x 50 to 350 and y 50 to 250; the child hangs
    // from its top-right corner. The marker has no rectangle of its own and is placed from the
    // child's pivot at (350, 250).
    ExpectRectNear(WorldRect(child), {330, 230, 20, 20});
    EXPECT_EQ(marker.GetTransform().Position(), engine::Vector3(350, 245, 0));

    panel.SetAnchoredPosition({0, 0});
    ExpectRectNear(WorldRect(child), {330, 180, 20, 20});
    ResizeScreen({900, 1200});
    // The panel is 500 units wide; its top-right child sits 1.5 pixels per unit.
    ExpectRectNear(WorldRect(child), {795, 270, 30, 30});
    EXPECT_NEAR(marker.GetTransform().Position().x, 825, 1e-3);
    EXPECT_NEAR(marker.GetTransform().Position().y, 292.5f, 1e-3);
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    engine::RectTransform& rect =
        AddRect(canvas->GetNode(), {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {}});
    // Anchor and pivot are both the canvas's bottom-left corner and the scale is 1, so world
    // position and anchored position are the same numbers here. After the resize the anchored
    // position stays and the world position grows by 1.5.
    rect.GetTransform().SetPosition({40, 60, 0});
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(40, 60));
    ResizeScreen({900, 1200});
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(40, 60));
    ExpectRectNear(WorldRect(rect), {60, 90, 15, 15});
}

TEST_F(RectTransformTest, WidthSetWithCurrentAnchorsKeepsStretchedAnchors) {
    engine::RectTransform& rect =
        AddRect(canvas->GetNode(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
    rect.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 100);
    EXPECT_EQ(rect.AnchorMin(), Vector2(0, 0));
    // The size delta is what is added to the span of the anchors: 100 − 400 = −300.
    EXPECT_EQ(rect.SizeDelta(), Vector2(-300, 0));
    ExpectRectNear(WorldRect(rect), {150, 0, 100, 800});
}

TEST_F(RectTransformTest, CameraCanvasCoversTheCamerasView) {
    renderer.Resize({100, 100});
    camera->GetTransform().SetPosition({3, -2, -10});
    // No frame runs after this resize: the canvas is created afterwards and AddCanvas places it at
    // once.
    engine::Canvas& seen = AddCanvas("Seen", engine::Canvas::RenderMode::ScreenSpaceCamera);
    engine::RectTransform& full = AddRect(seen.GetNode(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
    // Ten units top to bottom around the camera, one pixel per canvas unit.
    ExpectRectNear(WorldRect(full), {-2, -7, 10, 10});
    engine::RectTransform& corner = AddRect(seen.GetNode(), {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {}});
    // Ten world units over 100 pixels make a canvas unit 0.1 world units, so 10 × 10 becomes 1 ×
    // 1.
    ExpectRectNear(WorldRect(corner), {-2, -7, 1, 1});
}
