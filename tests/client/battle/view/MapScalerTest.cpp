/*
 * Checks how the map is scaled and centred into a target box, and the two things around it: the
 * HUD rectangle that gives such a box, and the gradient behind the board. Drawn measures the
 * visible tiles independently of the scaler, so the result is compared with what is on the screen.
 * Tile pictures must be loaded before scaling or measuring, since both depend on the sprites. The
 * scale and the grid's map transform are static and are read back directly.
 */
#include "client/battle/view/MapScaler.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "client/battle/view/Background.h"
#include "client/battle/view/MapBounds.h"
#include "engine/input/HitArea.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/RectTransform.h"
#include "tests/client/battle/view/BoardFixture.h"

class MapScalerTest : public BoardFixture {
protected:
    MapScalerTest() { scaler = &map->AddComponent<MapScaler>(); }

    // The world box around the visible parts of the playable tiles, as drawn now.
    engine::Bounds Drawn() {
        // The limits start inside out, so the first playable tile sets both. At least one such
        // tile is needed for the result to mean anything.
        engine::Vector3 min{1e9f, 1e9f, 0}, max{-1e9f, -1e9f, 0};
        for (Tile* tile : map->GetComponentsInChildren<Tile>()) {
            if (!tile->Playable()) continue;
            const engine::SpriteRenderer& renderer = *tile->SpriteRenderer();
            const engine::Sprite& sprite = *renderer.Sprite();
            const engine::Bounds box = renderer.Bounds();
            // The share of the width left once the trimmed edges are taken off: a sprite 100 wide
            // with 10 trimmed on each side gives 1 - 20 / 100 = 0.8. The casts keep the division
            // from being done in whole numbers.
            const float kx =
                1 - static_cast<float>(sprite.trimTopLeft.x + sprite.trimBottomRight.x) /
                        static_cast<float>(sprite.size.x);
            const float ky =
                1 - static_cast<float>(sprite.trimTopLeft.y + sprite.trimBottomRight.y) /
                        static_cast<float>(sprite.size.y);
            min = {std::min(min.x, box.center.x - box.extents.x * kx),
                   std::min(min.y, box.center.y - box.extents.y * ky), 0};
            max = {std::max(max.x, box.center.x + box.extents.x * kx),
                   std::max(max.y, box.center.y + box.extents.y * ky), 0};
        }
        // Bounds holds a centre and half sizes, hence both halves.
        return {(min + max) / 2, (max - min) / 2};
    }

    MapScaler* scaler = nullptr;
};

TEST_F(MapScalerTest, ThePlayableTilesFillTheBoxCentredAndDecorDoesNotCount) {
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x)
            MakeTile({x, y});
    }
    // Placed well outside the 4 by 3 grid, so counting it would make the map too small and off
    // centre.
    MakeTile({-3, 5}, "TILE_ForestDecor");
    RunUntilPicturesLoaded();
    struct Case {
        const char* what;
        engine::Bounds target;
    };
    // The second vector is a half size, so the boxes are 12 by 4 and 4 by 12 units.
    const Case cases[] = {
        {"a wide box", {{1, -2, 0}, {6, 2, 0}}},
        {"a tall box", {{-1, 1, 0}, {2, 6, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scaler->UpdateMapScale(c.target);
        const engine::Bounds drawn = Drawn();
        EXPECT_NEAR(drawn.center.x, c.target.center.x, 1e-3f);
        EXPECT_NEAR(drawn.center.y, c.target.center.y, 1e-3f);
        // It touches the box on one axis and stays inside it on the other.
        const float fitX = drawn.extents.x / c.target.extents.x;
        const float fitY = drawn.extents.y / c.target.extents.y;
        EXPECT_NEAR(std::max(fitX, fitY), 1, 1e-3f);
        EXPECT_LE(std::min(fitX, fitY), 1 + 1e-3f);
        EXPECT_FLOAT_EQ(map->GetTransform().LocalScale().x, MapScaler::Scale());
        EXPECT_EQ(Sticking::MapTransform(), map);
    }
}

TEST_F(MapScalerTest, ASmallMapIsNeverEnlargedBeyondTwiceItsSize) {
    MakeTile({0, 0});
    RunUntilPicturesLoaded();
    // The box is 200 units wide for a single tile, so only the limit can decide the scale.
    scaler->UpdateMapScale({{0, 0, 0}, {100, 100, 0}});
    EXPECT_FLOAT_EQ(MapScaler::Scale(), 2);
    EXPECT_NEAR(Drawn().center.x, 0, 1e-3f);
}

TEST_F(MapScalerTest, WithoutAPlayableTileTheMapStaysAndADisabledScalerLetsGoOfTheGrid) {
    MakeTile({0, 0}, "TILE_ForestDecor");
    RunUntilPicturesLoaded();
    // Away from the box's centre, so that a map moved by the call would be noticed.
    map->GetTransform().SetPosition({1, 1, 0});
    scaler->UpdateMapScale({{0, 0, 0}, {3, 3, 0}});
    EXPECT_EQ(map->GetTransform().Position(), (engine::Vector3{1, 1, 0}));
    // The map is still registered with the grid although there was nothing to fit.
    EXPECT_EQ(Sticking::MapTransform(), map);
    scaler->SetEnabled(false);
    EXPECT_EQ(Sticking::MapTransform(), nullptr);
}

TEST_F(MapScalerTest, TheHudsBoxIsTheRectanglesWorldCorners) {
    engine::Node& node = TestScene().AddRoot("Map Bounds");
    auto& rect = node.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({400, 200});
    node.GetTransform().SetPosition({2, 3, 0});
    // 400 by 200 at a scale of 0.01 is 4 by 2 units, so the half sizes expected below are 2 and 1.
    node.GetTransform().SetLocalScale({0.01f, 0.01f, 1});
    const engine::Bounds bounds = node.AddComponent<MapBounds>().Bounds();
    EXPECT_NEAR(bounds.center.x, 2, 1e-4f);
    EXPECT_NEAR(bounds.center.y, 3, 1e-4f);
    EXPECT_NEAR(bounds.extents.x, 2, 1e-4f);
    EXPECT_NEAR(bounds.extents.y, 1, 1e-4f);
}

TEST_F(MapScalerTest, TheBackgroundIsAVerticalGradientOverTheWholeScreen) {
    // The bytes are read as red, green, blue, alpha from the highest: FF, 80, 00, FF become 1, 128
    // / 255, 0 and 1.
    EXPECT_EQ(Background::ColorOf(0xFF8000FF), (engine::Color{1, 128 / 255.0f, 0, 1}));
    EXPECT_EQ(Background::ColorOf(0x00000080).a, 128 / 255.0f);
    engine::Node& node = TestScene().AddRoot("Background");
    Background::Build(node, *camera);
    Background& background = *node.GetComponent<Background>();
    const engine::Color a{1, 0, 0, 1};
    const engine::Color b{0, 0, 1, 1};
    background.Generate(a, b);
    // Called twice on purpose: the second call must replace the mesh, so the vertex count below
    // stays that of one rectangle.
    background.Generate(a, b);
    const engine::Mesh& mesh = *node.GetComponent<engine::MeshFilter>()->SharedMesh();
    EXPECT_EQ(mesh.name, "Background");
    ASSERT_EQ(mesh.vertices.size(), static_cast<size_t>(Background::VerticesCount));
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // 720 × 1280 pixels seen 6.4 units up and down from the camera at the origin.
    const float w = 3.6f, h = 6.4f;
    // Two triangles that share no vertices, so the top right and bottom left corners appear twice,
    // and the colours below repeat in the same order.
    const std::vector<engine::Vector3> corners{{-w, h, 0},  {w, h, 0}, {-w, -h, 0},
                                               {-w, -h, 0}, {w, h, 0}, {w, -h, 0}};
    const engine::Color32 top(a), bottom(b);
    const std::vector<engine::Color32> colors{top, top, bottom, bottom, top, bottom};
    for (size_t i = 0; i < corners.size(); ++i) {
        EXPECT_NEAR(mesh.vertices[i].x, corners[i].x, 1e-3f) << i;
        EXPECT_NEAR(mesh.vertices[i].y, corners[i].y, 1e-3f) << i;
        EXPECT_EQ(mesh.colors[i], colors[i]) << i;
    }
    const engine::HitArea& hit = *node.GetComponent<engine::HitArea>();
    // The hit area covers the full 7.2 by 12.8 units, so a press that meets nothing else on the
    // screen lands on the background.
    EXPECT_NEAR(hit.Size().x, 2 * w, 1e-3f);
    EXPECT_NEAR(hit.Size().y, 2 * h, 1e-3f);
    EXPECT_NEAR(hit.Center().x, 0, 1e-3f);
}
