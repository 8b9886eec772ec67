/*
 * Tests two helpers for things on the screen. One turns a point in the world into a position
 * relative to the centre of a parent panel, as the camera sees it; the other replaces a graphic's
 * opacity and leaves its colour alone.
 */
#include <gtest/gtest.h>

#include "client/scenes/CameraExtension.h"
#include "client/scenes/GraphicExtension.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/core/EngineFixture.h"

class CameraExtensionTest : public EngineFixture {
protected:
    // Half the view is 2.8125 × 5 units and half the panel 100 × 50, so an edge of the view must
    // land on the matching edge of the panel. The camera stands off the origin, so that forgetting
    // to subtract its position would show.
    CameraExtensionTest() {
        // No renderer: the screen is 720 × 1280, so the view is 5.625 × 10 units.
        cameraNode.GetTransform().SetPosition({3, -2, -10});
        parent.SetSizeDelta({200, 100});
    }

    engine::Node& cameraNode = TestScene().AddRoot("Camera");
    engine::Camera& camera = cameraNode.AddComponent<engine::Camera>();
    engine::RectTransform& parent =
        TestScene().AddRoot("Panel").AddComponent<engine::RectTransform>();
};

struct AnchoredCase {
    engine::Vector3 world;
    engine::Vector2 expected;
};

TEST_F(CameraExtensionTest, WorldPointLandsRelativeToTheParentsCentre) {
    // The first two points differ only in depth, which must not matter. The next two are opposite
    // corners of the view. The last lies 1.40625 units right of the centre, half of 2.8125, and so
    // lands at 50, half of 100.
    const AnchoredCase cases[] = {
        {{3, -2, 0}, {0, 0}},
        {{3, -2, 7}, {0, 0}},
        {{3 + 2.8125f, -2 + 5, 0}, {100, 50}},
        {{3 - 2.8125f, -2 - 5, 0}, {-100, -50}},
        {{3 + 2.8125f / 2, -2, 0}, {50, 0}},
    };
    for (const AnchoredCase& c : cases) {
        const engine::Vector2 at =
            CameraExtension::WorldToAnchoredPosition(camera, c.world, parent);
        EXPECT_NEAR(at.x, c.expected.x, 1e-3) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(at.y, c.expected.y, 1e-3) << c.world.x << "," << c.world.y;
    }
}

class GraphicExtensionTest : public EngineFixture {
protected:
    engine::Node& node = TestScene().AddRoot("Graphics");
};

// A template, since it needs no more of a graphic than SetColor and Color.
template <typename Graphic>
void ExpectAlphaSetAndColourKept(Graphic& graphic) {
    graphic.SetColor({0.2f, 0.4f, 0.6f, 1});
    GraphicExtension::SetColorAlpha(graphic, 0.3f);
    EXPECT_EQ(graphic.Color(), (engine::Color{0.2f, 0.4f, 0.6f, 0.3f}));
    // Going back up to 1 shows that the opacity is replaced: multiplying would leave it at 0.3.
    GraphicExtension::SetColorAlpha(graphic, 1);
    EXPECT_EQ(graphic.Color(), (engine::Color{0.2f, 0.4f, 0.6f, 1}));
}

TEST_F(GraphicExtensionTest, SetColorAlphaChangesOnlyTheOpacity) {
    ExpectAlphaSetAndColourKept(node.AddComponent<engine::Image>());
    ExpectAlphaSetAndColourKept(node.AddComponent<engine::Text>());
    ExpectAlphaSetAndColourKept(node.AddComponent<engine::SpriteRenderer>());
}
