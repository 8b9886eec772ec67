#include "client/battle/view/Wall.h"

#include <gtest/gtest.h>

#include <vector>

#include "brask/pooling/Pool.h"
#include "client/battle/view/BoardTemplates.h"
#include "client/ui/TokenView.h"
#include "tests/client/battle/view/BoardFixture.h"

class WallTest : public BoardFixture {
protected:
    WallTest() {
        a = &MakeTile({0, 0});
        east = &MakeTile({1, 0});
        north = &MakeTile({0, 1});
        diagonal = &MakeTile({1, 1});
        RunUntilPicturesLoaded();
    }
    ~WallTest() override { brask::Pool::Cleanup(); }

    // Every wall hangs under a tile of the map.
    size_t WallCount() const { return map->GetComponentsInChildren<Wall>(true).size(); }
    Wall* Create(Tile& from, Tile& to, bool immediate) {
        return Wall::Create(from, to, BoardTemplates::Wall(), runner, immediate);
    }
    // Whether the wall shows that frame of its sheet (identical frames share one picture).
    static bool Shows(Wall& wall, int frame) {
        const auto& frames = wall.AnimatedSprite()->Frames();
        return frame < static_cast<int>(frames.size()) &&
               wall.SpriteRenderer()->Sprite() == frames[static_cast<size_t>(frame)];
    }

    Tile* a = nullptr;
    Tile* east = nullptr;
    Tile* north = nullptr;
    Tile* diagonal = nullptr;
    engine::Component* runner = &TestScene().AddRoot("Runner").AddComponent<Recorder>(journal, "r");
};

TEST_F(WallTest, TheSheetHoldsEachSidesRiseStandAndBreak) {
    struct Case {
        Direction side;
        Wall::SideFrames frames;
    };
    const std::vector<Case> cases{
        {Direction::N, {0, 16, 136, 169, -1}},
        {Direction::E, {17, 33, 170, 203, +1}},
        {Direction::S, {34, 50, 68, 101, +1}},
        {Direction::W, {51, 67, 102, 135, -1}},
    };
    int breakFrames = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side.ToString());
        const Wall::SideFrames& frames = Wall::FramesOf(c.side);
        EXPECT_EQ(frames.raiseFirst, c.frames.raiseFirst);
        EXPECT_EQ(frames.standing, c.frames.standing);
        EXPECT_EQ(frames.breakFirst, c.frames.breakFirst);
        EXPECT_EQ(frames.breakLast, c.frames.breakLast);
        EXPECT_EQ(frames.standingDelta, c.frames.standingDelta);
        breakFrames += frames.breakLast - frames.breakFirst + 1;
    }
    EXPECT_EQ(breakFrames + 4 * 17, Wall::FrameCount);
    for (Direction d : {Direction::NE, Direction::None, Direction::Invalid})
        EXPECT_THROW(Wall::FramesOf(d), std::invalid_argument);
    // The art is that sheet.
    Wall* wall = Create(*a, *east, true);
    ASSERT_NE(wall, nullptr);
    RunUntilPicturesLoaded();
    EXPECT_EQ(wall->AnimatedSprite()->Frames().size(), static_cast<size_t>(Wall::FrameCount));
}

TEST_F(WallTest, OneWallStandsBetweenTwoTilesWhicheverWayItIsMade) {
    Wall* wall = Create(*a, *east, true);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(a->Walls()[1], wall);
    EXPECT_EQ(east->Walls()[3], wall);
    EXPECT_EQ(Create(*a, *east, true), nullptr);
    EXPECT_EQ(Create(*east, *a, true), nullptr);
    EXPECT_EQ(WallCount(), 1u);
    // It belongs to the first tile, standing on its east side over it.
    EXPECT_EQ(wall->GetNode().Parent(), &a->GetNode());
    RunUntilPicturesLoaded();
    EXPECT_TRUE(Shows(*wall, Wall::FramesOf(Direction::E).standing));
    EXPECT_EQ(wall->SpriteRenderer()->SortingOrder(), a->SortingOrder() + 1);

    // From the north tile southwards: slot S of the north tile, N of the first.
    Wall* other = Create(*north, *a, true);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(north->Walls()[2], other);
    EXPECT_EQ(a->Walls()[0], other);
    // Diagonal neighbours get none.
    EXPECT_EQ(Create(*a, *diagonal, true), nullptr);
    EXPECT_EQ(WallCount(), 2u);
}

TEST_F(WallTest, ABorderWallIsTheTilesAloneAndNorthAndWestStandBehindIt) {
    Wall* border = Wall::CreateBorder(*a, Direction::W, BoardTemplates::Wall(), runner, true);
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(a->Walls()[3], border);
    EXPECT_FALSE(east->Walls()[3]);
    RunUntilPicturesLoaded();
    EXPECT_TRUE(Shows(*border, Wall::FramesOf(Direction::W).standing));
    EXPECT_EQ(border->SpriteRenderer()->SortingOrder(), a->SortingOrder() - 1);
    EXPECT_EQ(Wall::CreateBorder(*a, Direction::SW, BoardTemplates::Wall(), runner, true), nullptr);
}

TEST_F(WallTest, ARisingWallLeavesTheTokensBasementAndBreakingTakesItAway) {
    GameTokenView& token = MakeToken();
    token.TokenView().SetBasement("BAS_Default", DirectionMask(Direction::N),
                                  Direction::E | Direction::S, false, false);
    a->SetToken(&token);
    Wall* wall = Create(*a, *east, false);
    ASSERT_NE(wall, nullptr);
    // The wall passes from the token to the board.
    EXPECT_EQ(token.TokenView().WallMask(), DirectionMask(Direction::S));
    EXPECT_EQ(runner->RunningRoutineCount(), 1u);
    RunUntilPicturesLoaded();
    // Drawn over its tile while it rises; standing after the raise frames, at 30 a second.
    EXPECT_EQ(wall->Follower()->Delta(), 1);
    RunUntil([&] { return runner->RunningRoutineCount() == 0; });
    EXPECT_TRUE(Shows(*wall, Wall::FramesOf(Direction::E).standing));
    EXPECT_EQ(wall->Follower()->Delta(), 1);

    Wall* north = Wall::CreateBorder(*a, Direction::N, BoardTemplates::Wall(), runner, false);
    RunUntil([&] { return runner->RunningRoutineCount() == 0; });
    EXPECT_EQ(north->Follower()->Delta(), -1);

    // The breaking plays the side's break frames and gives the wall back to the pool.
    a->Walls()[1] = {};
    east->Walls()[3] = {};
    runner->StartRoutine(wall->Crush(Direction::E));
    Loop().RunFrame();
    EXPECT_EQ(wall->Follower()->Delta(), 1);
    EXPECT_TRUE(Shows(*wall, Wall::FramesOf(Direction::E).breakFirst));
    // Ten frames of the game at 60 a second, in all, are five of the sheet at 30.
    Loop().RunFrames(9);
    EXPECT_TRUE(Shows(*wall, Wall::FramesOf(Direction::E).breakFirst + 5));
    RunUntil([&] { return runner->RunningRoutineCount() == 0; });
    EXPECT_FALSE(wall->GetNode().ActiveSelf());
    Loop().RunFrames(2);
    EXPECT_EQ(brask::Pool::GetPool(BoardTemplates::Wall()).size(), 1u);
}
