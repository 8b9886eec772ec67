#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "brask/pooling/Pool.h"
#include "client/battle/view/Background.h"
#include "client/battle/view/MapScaler.h"
#include "client/battle/view/UIHolder.h"
#include "client/battle/view/Wall.h"
#include "tests/client/battle/view/BoardFixture.h"

// A small board drawn into the headless frame: 3 × 2 tiles fitted into the middle of the
// screen, one held by each player, a token standing on one, a wall between two.
class BoardDrawingTest : public BoardFixture {
protected:
    BoardDrawingTest() {
        engine::Node& table = TestScene().AddRoot("Background");
        Background::Build(table, *camera);
        background = table.GetComponent<Background>();
        // The forest's table: light green at the top, dark at the bottom.
        background->Generate(Background::ColorOf(0xC9E2A8FF), Background::ColorOf(0x3F6B35FF));
        scaler = &map->AddComponent<MapScaler>();
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x)
                tiles.push_back(&MakeTile({x, y}, "TILE_Forest"));
        }
        tiles[1]->SetPlayerId(Me, true);
        tiles[4]->SetPlayerId(Them, true);
        for (Tile* tile : tiles)
            tile->SetScore(1);
        token = &MakeToken(Me);
        token->TokenView().SetBasement("BAS_Default", DirectionMask(Direction::N),
                                       DirectionMask(Direction::E), false, false);
        token->TokenView().SetHealth(2, false);
        token->TokenView().SetSkin("NRT_Viking");
        RunUntilPicturesLoaded();
        // The HUD's map box: 6.4 by 5 units in the middle of the screen.
        scaler->UpdateMapScale({{0, 0, 0}, {3.2f, 2.5f, 0}});
        token->GetNode().SetParent(tiles[5]->GetNode(), false);
        Wall::Create(*tiles[0], *tiles[3], BoardTemplates::Wall(), nullptr, true);
        RunUntilPicturesLoaded();
        renderer.RenderFrame();
    }
    ~BoardDrawingTest() override { brask::Pool::Cleanup(); }

    // The pixel at a point of the map's own space, y counted down from the top as the frame is.
    engine::Color32 At(engine::Vector3 local) {
        const engine::Vector3 world = map->GetTransform().TransformPoint(local);
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        return renderer.ReadPixel(static_cast<int>(screen.x), 1279 - static_cast<int>(screen.y));
    }
    engine::Vector3 Centre(engine::Vector2Int cell) {
        return Sticking::CellIndexToCoords(cell, true);
    }

    Background* background = nullptr;
    MapScaler* scaler = nullptr;
    std::vector<Tile*> tiles;
    GameTokenView* token = nullptr;
};

TEST_F(BoardDrawingTest, TheTableFillsTheScreenWithoutACrack) {
    const std::filesystem::path docs = VESTRIK_SCREENS_DOCS;
    std::filesystem::create_directories(docs);
    ASSERT_TRUE(renderer.Screenshot((docs / "board.png").string()));
    // Not one pixel of the camera's own colour: the background's two triangles meet without
    // a crack along their diagonal and reach every edge of the screen.
    int cleared = 0;
    for (int y = 0; y < 1280; y += 2) {
        for (int x = 0; x < 720; x += 2)
            cleared += renderer.ReadPixel(x, y) == Backdrop ? 1 : 0;
    }
    EXPECT_EQ(cleared, 0);
}

TEST_F(BoardDrawingTest, CapturedTilesShowTheirOwnersColour) {
    const engine::Color32 free = At(Centre({0, 0}) + engine::Vector3{0.3f, 0.3f, 0});
    const engine::Color32 mine = At(Centre({1, 0}) + engine::Vector3{0.3f, 0.3f, 0});
    const engine::Color32 theirs = At(Centre({1, 1}) + engine::Vector3{0.3f, 0.3f, 0});
    // The turf is green; the local player's tile leans blue, the opponent's red.
    EXPECT_GT(free.g, free.b);
    EXPECT_GT(mine.b, mine.r);
    EXPECT_GT(mine.b, free.b);
    EXPECT_GT(theirs.r, theirs.b);
    EXPECT_GT(theirs.r, free.r);
}

TEST_F(BoardDrawingTest, TheTokenStandsOverItsTileWithItsHearts) {
    // Around the token's tile: its hearts (pink, nothing else on the board is) and its wooden
    // stand covering the turf.
    const engine::Vector3 centre = camera->WorldToScreenPoint(tiles[5]->GetTransform().Position());
    int heart = 0;
    int wood = 0;
    for (int y = -120; y <= 120; ++y) {
        for (int x = -120; x <= 120; ++x) {
            const engine::Color32 c = renderer.ReadPixel(static_cast<int>(centre.x) + x,
                                                         1279 - static_cast<int>(centre.y) + y);
            heart += c.r > 190 && c.g < 120 && c.b > c.g + 20 ? 1 : 0;
            wood += c.r > c.g + 30 && c.g > c.b + 20 && c.r > 120 ? 1 : 0;
        }
    }
    // Without the token the same square holds no heart and under a hundred wooden pixels.
    EXPECT_GT(heart, 200);
    EXPECT_GT(wood, 3000);
}
