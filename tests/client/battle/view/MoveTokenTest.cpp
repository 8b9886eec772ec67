#include "client/battle/view/MoveToken.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "client/battle/view/AutoPlayer.h"
#include "client/battle/view/ShadowElementsHolder.h"
#include "tests/client/battle/view/BattleHudFixture.h"

namespace {

float Distance2D(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Over the tile: at its centre, or hovering a little above it.
bool Over(engine::Vector3 token, engine::Vector3 tile) {
    return std::fabs(token.x - tile.x) < 0.01f && token.y - tile.y > -0.01f &&
           token.y - tile.y < 0.31f;
}

// Three tiles in a row, (-1, 0), (0, 0) and (1, 0); the local player's first token may go onto
// the right and the middle one (turns 1 and 2), the second onto the left one (turn 0); the
// third token is the opponent's.
class MoveTokenTest : public BattleHudFixture {
protected:
    MoveTokenTest() {
        SetUpBoard({{{-1, 0}, ""}, {{0, 0}, ""}, {{1, 0}, ""}}, {{Me, 1 | 4}, {Me, 1}, {Them, 1}},
                   {{1, 0, false}, {0, 2, false}, {0, 1, false}});
    }

    bool IsSet(int token) {
        return MoveToken::LastMovedToken() == Token(token).Move() && Rotate().IsVisible();
    }
    // Back in the hand: nothing picked up, and the token at its place once the return ends.
    bool IsBackInHand(int token, engine::Vector3 place) {
        Loop().RunFrames(60);
        return !MoveToken::LastMovedToken() && !Rotate().IsVisible() &&
               Distance2D(WorldOf(Token(token)), place) < 0.01f;
    }
    // Sets the first token on a tile by dragging it there.
    void SetOn(int tile) {
        DragTokenTo(0, TileCentre(tile));
        ASSERT_TRUE(IsSet(0));
    }
};

TEST_F(MoveTokenTest, ReleasingNearAnAllowedTileSetsTheTokenThereAndFartherReturnsIt) {
    // Straight south of the middle tile no other tile is within the sticking distance.
    struct Case {
        float distance;
        bool sets;
    };
    for (const Case c :
         {Case{0.0f, true}, Case{1.4f, true}, Case{1.6f, false}, Case{4.0f, false}}) {
        SCOPED_TRACE(c.distance);
        const engine::Vector3 hand = WorldOf(Token(0));
        DragTokenTo(0, TileCentre(1) - engine::Vector3(0, c.distance, 0));
        EXPECT_EQ(IsSet(0), c.sets);
        if (c.sets) {
            Loop().RunFrames(40);
            EXPECT_TRUE(Over(WorldOf(Token(0)), TileCentre(1))) << "it glides in";
            MoveToken::ResetMovingState();
        }
        EXPECT_TRUE(IsBackInHand(0, hand));
        for (int tile = 0; tile < 3; ++tile)
            EXPECT_FALSE(TileView(tile).Shaded()) << tile;
    }
}

TEST_F(MoveTokenTest, PickingUpShadesEveryTileTheTokenMayNotGoOnto) {
    pointer.Press(TokenPoint(0));
    Loop().RunFrame();
    EXPECT_TRUE(TileView(0).Shaded());
    EXPECT_FALSE(TileView(1).Shaded());
    EXPECT_FALSE(TileView(2).Shaded());
    pointer.Release(TokenPoint(0));
    Loop().RunFrame();
}

TEST_F(MoveTokenTest, ADropOffEveryAllowedTileReturnsTheToken) {
    const engine::Vector3 hand = WorldOf(Token(0));
    // Onto a tile the token may not go onto, far off the board, and onto the opponent's hand.
    for (const engine::Vector3 target :
         {TileCentre(0), engine::Vector3(0, 8, 0), WorldOf(Token(2))}) {
        SCOPED_TRACE(target.y);
        DragTokenTo(0, target);
        EXPECT_FALSE(IsSet(0));
        EXPECT_TRUE(IsBackInHand(0, hand));
    }
}

TEST_F(MoveTokenTest, DraggingKeepsTheTokenUnderThePointerAndPullsItTowardsAnAllowedTile) {
    const engine::Vector2 from = TokenPoint(0);
    pointer.Press(from);
    Loop().RunFrame();
    // Over the tile it may not go onto it stays under the pointer.
    const engine::Vector3 over = TileCentre(0) + engine::Vector3(0.3f, 0.2f, 0);
    pointer.Move(ScreenOf(over));
    Loop().RunFrame();
    EXPECT_LT(Distance2D(WorldOf(Token(0)), over), 0.05f);
    // Near an allowed tile it closes half the way to its centre every frame.
    const engine::Vector3 near = TileCentre(1) + engine::Vector3(0.8f, 0, 0);
    pointer.Move(ScreenOf(near));
    Loop().RunFrames(8);
    EXPECT_LT(Distance2D(WorldOf(Token(0)), TileCentre(1)), 0.05f);
    pointer.Release(ScreenOf(near));
    Loop().RunFrame();
    EXPECT_TRUE(IsSet(0));
}

TEST_F(MoveTokenTest, ATapSelectsTheTokenAndATapOnAnAllowedTileSetsIt) {
    Tap(TokenPoint(0));
    ASSERT_EQ(MoveToken::SelectedToken(), Token(0).Move());
    auto* marker = game->Runtime().TokenShadowAt(0)->GetComponent<ShadowElementsHolder>();
    EXPECT_TRUE(marker->Selected());
    EXPECT_FALSE(Rotate().IsVisible());

    Tap(ScreenOf(TileCentre(2)));
    EXPECT_TRUE(IsSet(0));
    EXPECT_FALSE(marker->Selected());
    EXPECT_EQ(MoveToken::SelectedToken(), nullptr);
    Loop().RunFrames(40);
    EXPECT_TRUE(Over(WorldOf(Token(0)), TileCentre(2)));
}

TEST_F(MoveTokenTest, ATapOnATileTheSelectedTokenMayNotGoOntoReturnsIt) {
    const engine::Vector3 hand = WorldOf(Token(0));
    Tap(TokenPoint(0));
    Tap(ScreenOf(TileCentre(0)));
    EXPECT_EQ(MoveToken::SelectedToken(), nullptr);
    EXPECT_TRUE(IsBackInHand(0, hand));
}

TEST_F(MoveTokenTest, OnlyOwnTokensWithAnAllowedTileArePickedUpAndOnlyWhileTheTurnIsOurs) {
    pointer.Press(TokenPoint(2));
    Loop().RunFrame();
    EXPECT_EQ(MoveToken::LastMovedToken(), nullptr) << "the opponent's token";
    pointer.Release(TokenPoint(2));
    Loop().RunFrame();

    // A drag while the history plays back (the turn is not the player's): nothing moves.
    MoveToken::TokenMoveTime = false;
    const engine::Vector3 hand = WorldOf(Token(0));
    DragTokenTo(0, TileCentre(1));
    EXPECT_EQ(MoveToken::LastMovedToken(), nullptr);
    EXPECT_LT(Distance2D(WorldOf(Token(0)), hand), 0.001f);
}

TEST_F(MoveTokenTest, PickingUpAnotherTokenReturnsTheFirst) {
    const engine::Vector3 hand = WorldOf(Token(0));
    SetOn(1);
    DragTokenTo(1, TileCentre(0));
    EXPECT_TRUE(IsSet(1));
    Loop().RunFrames(60);
    EXPECT_LT(Distance2D(WorldOf(Token(0)), hand), 0.01f);
}

TEST_F(MoveTokenTest, RotatingWrapsAroundAndTurnsTheMasksAQuarterEachWay) {
    SetOn(1);
    MoveToken& move = *Token(0).Move();
    const DirectionMask start = Token(0).TokenView().ArrowMask();
    struct Step {
        const char* button;
        int rotation;
    };
    for (const Step step : {Step{"Ccw", 3}, Step{"Ccw", 2}, Step{"Cw", 3}, Step{"Cw", 0},
                            Step{"Cw", 1}, Step{"Cw", 2}, Step{"Cw", 3}, Step{"Cw", 0}}) {
        ClickButton(step.button);
        EXPECT_EQ(move.Rotation(), step.rotation) << step.button;
    }
    EXPECT_EQ(Token(0).TokenView().ArrowMask(), start);
    ClickButton("Cw");
    EXPECT_EQ(Token(0).TokenView().ArrowMask(), start.NextCW4());

    // Taken back, the masks turn back and the rotation is undone.
    ClickButton("Ccw");
    ClickButton("Ccw");
    EXPECT_EQ(move.Rotation(), 3);
    MoveToken::ResetMovingState();
    EXPECT_EQ(move.Rotation(), 0);
    EXPECT_EQ(Token(0).TokenView().ArrowMask(), start);
}

TEST_F(MoveTokenTest, ATokenWithNeitherArrowsNorWallsShowsTheConfirmButtonAlone) {
    SetUpBoard({{{0, 0}, ""}}, {{Me, 0, 0}}, {{0, 0, true}});
    DragTokenTo(0, TileCentre(0));
    ASSERT_TRUE(Rotate().IsVisible());
    EXPECT_TRUE(Rotate().ApplyButton()->ActiveSelf());
    EXPECT_FALSE(Rotate().Arrows()->ActiveSelf());
}

// The confirm button sends the turn: the index of the matching entry and the quarter turns.
class ConfirmTest : public MoveTokenTest {
protected:
    ConfirmTest() { Connect(); }

    static std::vector<FakeGameServer::Packet> Turns(
        const std::vector<FakeGameServer::Packet>& all) {
        std::vector<FakeGameServer::Packet> turns;
        for (const auto& packet : all)
            if (packet.request == "RequestTurn") turns.push_back(packet);
        return turns;
    }
};

TEST_F(ConfirmTest, AConfirmWithARotationSendsTheMatchingTurnIndexAndRotationOnce) {
    SetOn(1);
    for (int i = 0; i < 3; ++i)
        ClickButton("Cw");
    ClickButton("Apply");
    EXPECT_FALSE(Rotate().IsVisible());
    EXPECT_FALSE(MoveToken::TokenMoveTime);
    EXPECT_EQ(MoveToken::AwaitingToken(), &Token(0));
    // A second confirmation before the answer: the control is gone, and the button's own call
    // does nothing either.
    ClickButton("Apply");
    Token(0).Move()->OnApply();

    const auto turns = Turns(Sent());
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_EQ(turns[0].body, R"({"TurnIndex":2,"Rotation":3})");
}

TEST_F(ConfirmTest, OneCounterClockwiseTurnSendsRotationThree) {
    SetOn(2);
    ClickButton("Ccw");
    ClickButton("Apply");
    const auto turns = Turns(Sent());
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_EQ(turns[0].body, R"({"TurnIndex":1,"Rotation":3})");
}

TEST_F(ConfirmTest, AConfirmAfterTheTurnPassedSendsNothing) {
    SetOn(1);
    // The turn passes as the turn visualizer hands it over.
    MoveToken::ResetMovingState();
    MoveToken::TokenMoveTime = false;
    ClickButton("Apply");
    Token(0).Move()->OnApply();
    EXPECT_TRUE(Turns(Sent()).empty());
}

TEST_F(ConfirmTest, APlacedHandlerThatRefusesKeepsTheTokenSetAndSendsNothing) {
    SetOn(1);
    engine::Subscription refuse =
        Token(0).Move()->Placed.Subscribe([](GameTokenView&, bool& proceed) { proceed = false; });
    ClickButton("Apply");
    EXPECT_TRUE(IsSet(0));
    EXPECT_TRUE(MoveToken::TokenMoveTime);
    EXPECT_TRUE(Turns(Sent()).empty());
}

TEST_F(ConfirmTest, TheTokenRisesWhileTheAnswerIsAwaitedAndStopsWhenTheNextStateComes) {
    MoveToken::SetPingInterval(1.0f);
    SetOn(1);
    Loop().RunFrames(60);
    const float start = WorldOf(Token(0)).y;
    ClickButton("Apply");
    Loop().RunFrames(30);
    const float risen = WorldOf(Token(0)).y - start;
    EXPECT_GT(risen, 0.1f);
    EXPECT_LT(risen, 0.2f);
    // The battle controller accepts the next state.
    MoveToken::Pong();
    MoveToken::CancelFlyUp();
    const float stopped = WorldOf(Token(0)).y;
    Loop().RunFrames(60);
    EXPECT_FLOAT_EQ(WorldOf(Token(0)).y, stopped);
}

TEST_F(ConfirmTest, TheRoundTripWatchersHearOfEachSentTurnOnceAndOfTheStateThatAnswers) {
    int sent = 0;
    int arrived = 0;
    engine::Subscription sentWatch = MoveToken::TurnSent().Subscribe([&] { ++sent; });
    engine::Subscription arrivedWatch = MoveToken::StateArrived().Subscribe([&] { ++arrived; });
    SetOn(1);
    engine::Subscription refuse =
        Token(0).Move()->Placed.Subscribe([](GameTokenView&, bool& proceed) { proceed = false; });
    ClickButton("Apply");
    EXPECT_EQ(sent, 0);
    refuse.Reset();
    ClickButton("Apply");
    Token(0).Move()->OnApply();
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(arrived, 0);
    MoveToken::Pong();
    EXPECT_EQ(arrived, 1);
}

TEST_F(ConfirmTest, WithNoAnswerTheTokenRisesNoHigherThanTheFlyUp) {
    MoveToken::SetPingInterval(0.0f);
    SetOn(1);
    Loop().RunFrames(60);
    const float start = WorldOf(Token(0)).y;
    ClickButton("Apply");
    Loop().RunFrames(120);
    EXPECT_NEAR(WorldOf(Token(0)).y - start, MoveToken::FlyUpHeight, 0.001f);
}

TEST_F(MoveTokenTest, TheRoundTripEstimateAveragesEachAnswer) {
    MoveToken::SetPingInterval(0.4f);
    MoveToken::Ping();
    Loop().RunFrames(1);
    MoveToken::Pong();
    // The virtual clock does not move real time much: the estimate halves towards the answer.
    EXPECT_LT(MoveToken::PingInterval(), 0.25f);
    EXPECT_GT(MoveToken::PingInterval(), 0.19f);
}

// A state whose allowed turns name a tile or a token that has no view.
class BadTurnsTest : public BattleHudFixture {};

TEST_F(BadTurnsTest, TurnsNamingViewsThatDoNotExistLeaveTheTokenInTheHand) {
    Connect();
    SetUpBoard({{{0, 0}, ""}}, {{Me, 1}}, {{0, 99, false}, {42, 0, false}});
    const engine::Vector3 hand = WorldOf(Token(0));
    DragTokenTo(0, TileCentre(0));
    EXPECT_FALSE(Rotate().IsVisible());
    Loop().RunFrames(60);
    EXPECT_LT(Distance2D(WorldOf(Token(0)), hand), 0.01f);
    Token(0).Move()->Accept(99, true);
    Token(0).Move()->OnApply();
    for (const auto& packet : Sent())
        EXPECT_NE(packet.request, "RequestTurn");
}

TEST_F(MoveTokenTest, TheWindowResizedMidDragEndsTheMoveCleanly) {
    const engine::Vector3 hand = WorldOf(Token(0));
    pointer.Press(TokenPoint(0));
    Loop().RunFrame();
    pointer.Move(ScreenOf(TileCentre(0) + engine::Vector3(0, -1, 0)));
    Loop().RunFrame();
    renderer.Resize({1280, 720});
    Loop().RunFrames(2);
    pointer.Move({10, 10});
    Loop().RunFrame();
    pointer.Release({10, 10});
    Loop().RunFrame();
    renderer.Resize({720, 1280});
    EXPECT_FALSE(IsSet(0));
    EXPECT_TRUE(IsBackInHand(0, hand));
}

}  // namespace

namespace {

class AutoPlayerTest : public ConfirmTest {};

TEST_F(AutoPlayerTest, ThePlayerByItselfPlaysOneAllowedTurnThroughThePointer) {
    AutoPlayer& player = battle->AddComponent<AutoPlayer>();
    player.SetSeed(7);
    ASSERT_TRUE(RunUntil([&] { return MoveToken::AwaitingToken() != nullptr; }));
    Loop().RunFrames(30);
    EXPECT_EQ(player.TurnsPlayed(), 1);
    const auto turns = Turns(Sent());
    ASSERT_EQ(turns.size(), 1u) << "one turn while the answer is awaited";
    // Any of the three allowed turns, with any rotation.
    EXPECT_THAT(turns[0].body,
                ::testing::MatchesRegex(R"(\{"TurnIndex":[0-2],"Rotation":[0-3]\})"));
    // The token it moved is the one the turn names.
    const int index = turns[0].body[13] - '0';
    EXPECT_EQ(
        MoveToken::AwaitingToken(),
        &Token(
            game->CurrentState().PlayerState.AvailableTurns[static_cast<size_t>(index)].TokenId));
}

}  // namespace

namespace {

// Slow frames, as on a loaded machine: the time scale stretches each frame's time (the drag, the
// drop glide and the player's settling wait all go by it) while the frames stay as many. The
// parameters: the frame's milliseconds and the player's seed.
class SlowFramesAutoPlayerTest
    : public ConfirmTest,
      public ::testing::WithParamInterface<std::tuple<float, std::uint32_t>> {};

TEST_P(SlowFramesAutoPlayerTest, TheFirstDragSetsTheToken) {
    const auto [frameMilliseconds, seed] = GetParam();
    engine::Time::SetTimeScale(frameMilliseconds / (1000.0f / 60.0f));
    int pickUps = 0;
    std::vector<engine::Subscription> watched;
    for (int id = 0; id < 2; ++id)
        watched.push_back(Token(id).Move()->Dragged.Subscribe([&](GameTokenView&) { ++pickUps; }));
    AutoPlayer& player = battle->AddComponent<AutoPlayer>();
    player.SetSeed(seed);
    const bool sent = RunUntil([&] { return MoveToken::AwaitingToken() != nullptr; });
    engine::Time::SetTimeScale(1);
    ASSERT_TRUE(sent);
    EXPECT_EQ(pickUps, 1) << "the first drag set the token";
}

INSTANTIATE_TEST_SUITE_P(FrameMillisecondsAndSeed, SlowFramesAutoPlayerTest,
                         ::testing::Combine(::testing::Values(16.7f, 35.0f, 90.0f, 150.0f),
                                            ::testing::Values(3u, 7u, 11u, 19u)));

}  // namespace
