#include <gtest/gtest.h>

#include "engine/core/math/Quaternion.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Vector3;

class CameraTest : public RenderFixture {};

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

struct CameraCase {
    Vector3 position;
    float degrees;
    float orthographicSize;
    engine::Rect viewport;
};

TEST_F(CameraTest, ScreenAndWorldPointsConvertBothWaysForAnyPlacementAndViewport) {
    const CameraCase cases[] = {
        {{0, 0, -10}, 0, 5, {0, 0, 1, 1}},
        {{3, -2, -10}, 0, 2.5f, {0, 0, 1, 1}},
        {{1, 1, -5}, 30, 8, {0.25f, 0.5f, 0.5f, 0.5f}},
    };
    const Vector3 worldPoints[] = {{0, 0, 0}, {4, -3, 0}, {-7.5f, 2.25f, 3}};
    for (const CameraCase& c : cases) {
        camera->GetTransform().SetPosition(c.position);
        camera->GetTransform().SetRotation(engine::Quaternion::FromZ(c.degrees));
        camera->SetOrthographicSize(c.orthographicSize);
        camera->SetViewportRect(c.viewport);
        for (Vector3 world : worldPoints) {
            const Vector3 screen = camera->WorldToScreenPoint(world);
            ExpectNear(camera->ScreenToWorldPoint(screen), world);
            ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world);
            // The draw list's pixels are the screen's, counted from the top.
            const engine::Vector2 target = camera->WorldToTarget().Apply(world.XY());
            EXPECT_NEAR(target.x, screen.x, 1e-3);
            EXPECT_NEAR(target.y, 100 - screen.y, 1e-3);
        }
    }
}

TEST_F(CameraTest, ViewportPointsSpanTheCamerasViewFromTheBottomLeft) {
    camera->GetTransform().SetPosition({2, 1, -10});
    camera->SetOrthographicSize(4);
    camera->SetViewportRect({0.5f, 0, 0.5f, 1});
    // The view is 8 units tall and, in a viewport of 50 × 100 pixels, 4 wide.
    ExpectNear(camera->WorldToViewportPoint({2, 1, 0}), {0.5f, 0.5f, 10});
    ExpectNear(camera->WorldToViewportPoint({0, -3, 0}), {0, 0, 10});
    ExpectNear(camera->WorldToViewportPoint({4, 5, 0}), {1, 1, 10});
    ExpectNear(camera->WorldToScreenPoint({4, 5, 0}), {100, 100, 10});
    ExpectNear(camera->ScreenToWorldPoint({50, 0, 10}), {0, -3, 0});
}

TEST_F(CameraTest, ScreenSizeFollowsTheRenderer) {
    renderer.Resize({200, 50});
    EXPECT_EQ(engine::Camera::ScreenSize(), engine::Vector2Int(200, 50));
    EXPECT_EQ(camera->PixelRect(), (engine::Rect{0, 0, 200, 50}));
    AddSprite(SolidSprite(10, 10, Red));
    // Ten units top to bottom: the unit sprite is 5 pixels square in the middle.
    EXPECT_EQ(DrawAndRead(100, 25), Red);
    EXPECT_EQ(renderer.ReadPixel(103, 25), Black);
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    engine::Node& other = TestScene().AddRoot("Other");
    auto& second = other.AddComponent<engine::Camera>();
    other.SetTag(engine::Camera::MainCameraTag);
    EXPECT_EQ(engine::Camera::Main(), &second);
    camera->GetNode().SetTag(engine::Camera::MainCameraTag);
    EXPECT_EQ(engine::Camera::Main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(engine::Camera::Main(), &second);
}

TEST_F(CameraTest, CamerasDrawInDepthOrderEachInItsViewport) {
    // A second camera over the right half, drawn after the first; a third that keeps what
    // the others drew and adds the sprite over the whole screen, last.
    camera->SetBackgroundColor({0, 0, 1});
    auto& right = TestScene().AddRoot("Right").AddComponent<engine::Camera>();
    right.SetViewportRect({0.5f, 0, 0.5f, 1});
    right.SetBackgroundColor({0, 1, 0});
    right.SetDepth(1);
    auto& top = TestScene().AddRoot("Top").AddComponent<engine::Camera>();
    top.SetClearsBackground(false);
    top.SetDepth(2);
    camera->SetDepth(-1);
    AddSprite(SolidSprite(10, 10, Red), {0, 4, 0});

    renderer.RenderFrame();
    EXPECT_EQ(renderer.ReadPixel(10, 90), Blue);
    EXPECT_EQ(renderer.ReadPixel(90, 90), engine::Color32(0, 255, 0));
    // The right camera sees the sprite in the middle of its own viewport; the last camera
    // draws it again over the middle of the screen, where the right one had cleared.
    EXPECT_EQ(renderer.ReadPixel(75, 10), Red);
    EXPECT_EQ(renderer.ReadPixel(52, 10), Red);
    EXPECT_EQ(renderer.ReadPixel(47, 10), Red);
    EXPECT_EQ(renderer.DrawCallsLastFrame(), 3);
}
