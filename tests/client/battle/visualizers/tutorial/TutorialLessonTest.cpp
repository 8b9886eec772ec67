/*
 * Plays the tutorial lessons as a player would, dragging tokens, turning them and clicking
 * buttons, then checks the hints, the pulsing buttons, the turn requests and the analytics steps.
 * SetUpLesson builds the board and starts the lesson, a drag drops the token, and Turns and Steps
 * read back what was sent and written. The tests that confirm a move call Connect before setting
 * up the lesson. Picking a token up depends on the shared flag MoveToken::TokenMoveTime, which the
 * welcome panel holds false until it has closed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "client/battle/visualizers/tutorial/ShowUnitDraggingVisualizer.h"
#include "client/battle/visualizers/tutorial/TutorialMessage.h"
#include "client/battle/visualizers/tutorial/WelcomeMessageVisualizer.h"
#include "client/services/analytics/TutorialHelper.h"
#include "engine/ui/RectTransform.h"
#include "protocol/model/TutorialShowUnitDragging.h"
#include "protocol/model/TutorialWelcomeMessage.h"
#include "tests/client/battle/view/BattleHudFixture.h"
#include "tests/client/services/DataHome.h"

namespace {

// Arrow masks with one bit for each direction, so they combine with |: N | E is 5, a token with an
// arrow each way.
constexpr int N = 1;
constexpr int E = 4;

// A tutorial board: the lesson's token in the local player's hand may go onto the middle of
// three tiles; the tile west of it is the opponent's, so that arrows have something to take.
class TutorialLessonTest : public BattleHudFixture {
protected:
    // The turn number picks the lesson: the tests use 0 for the plain drag, 2 for the attack and 4
    // for capturing both tiles. Tile ids follow the order of the list, so TileId 1 is the empty
    // tile at {0, 0}.
    void SetUpLesson(int turn, int arrows) {
        SetUpBoard({{{-1, 0}, Them}, {{0, 0}, ""}, {{1, 0}, Them}}, {{Me, arrows}},
                   {{0, 1, false}});
        // The state is changed in a copy and set back before Visualize runs, because the lesson is
        // given the game's current state and must find the new turn and camp there.
        State state = game->CurrentState();
        state.CurrentTurn = turn;
        state.MapState.Camp = Camp::Tutorial;
        game->SetCurrentState(state);
        TutorialShowUnitDragging item;
        item.TokenId = 0;
        item.TileId = 1;
        EXPECT_FALSE(lesson.Visualize(game->CurrentState(), item));
        Loop().RunFrames(2);
    }

    // Leaves out messages that Shown() still lists although their own IsShown() is false, so a
    // bubble on its way out does not count.
    static std::vector<TutorialMessage*> Bubbles() {
        std::vector<TutorialMessage*> shown = TutorialMessage::Shown();
        std::erase_if(shown, [](TutorialMessage* message) { return !message->IsShown(); });
        return shown;
    }
    static bool Shows(TutorialMessageType type) {
        const auto shown = Bubbles();
        return std::any_of(shown.begin(), shown.end(),
                           [type](TutorialMessage* message) { return message->Type() == type; });
    }
    // The turn requests the fake server took.
    std::vector<std::string> Turns() {
        // Only the bodies of turn requests are kept, so other traffic does not disturb the
        // comparisons, and an empty list means that no turn was sent.
        std::vector<std::string> turns;
        for (const auto& packet : Sent())
            if (packet.request == "RequestTurn") turns.push_back(packet.body);
        return turns;
    }
    // The tutorial steps the analytics wrote, in order.
    std::vector<std::string> Steps() const {
        std::vector<std::string> steps;
        for (const std::string& event : home.Events()) {
            // The marker is 18 characters long, counting the tab as one, so at + 18 is where the
            // step's value begins. The value runs to the end of the event. The rfind at position 0
            // accepts only events that begin with the analytics prefix.
            const auto at = event.find("TutorialStep\tStep=");
            if (event.rfind("analytics\t", 0) == 0 && at != std::string::npos)
                steps.push_back(event.substr(at + 18));
        }
        return steps;
    }
    // Confirms, and gives the farthest the hint's text strays from its place meanwhile.
    float ShakeOnConfirm() {
        // Needs a visible bubble and watches the last one. Without one it returns 0 before
        // clicking, which also fails the callers' check for more than 15 units.
        EXPECT_FALSE(Bubbles().empty());
        if (Bubbles().empty()) return 0;
        engine::RectTransform& text = *Bubbles().back()->Content();
        // Inside this method home is the text's resting x and hides the DataHome member of the
        // same name.
        const float home = text.AnchoredPosition().x;
        ClickButton("Apply");
        // The first sample is taken right after the click, then one after each of 60 frames.
        // Keeping the largest distance finds the shake whichever way the text is moving when a
        // frame ends.
        float farthest = std::fabs(text.AnchoredPosition().x - home);
        for (int frame = 0; frame < 60; ++frame) {
            Loop().RunFrame();
            farthest = std::max(farthest, std::fabs(text.AnchoredPosition().x - home));
        }
        EXPECT_NEAR(text.AnchoredPosition().x, home, 0.01f) << "the text is back in its place";
        return farthest;
    }

    DataHome home;
    // A member rather than a local of SetUpLesson, so that it lives on through the frames each
    // test runs afterwards.
    ShowUnitDraggingVisualizer lesson;
};

}  // namespace

TEST_F(TutorialLessonTest, TheDemonstrationGoesWhenTheTokenIsPickedUpAndEveryBubbleWithIt) {
    SetUpLesson(0, N);
    ASSERT_TRUE(ShowUnitDraggingVisualizer::Copy());
    EXPECT_TRUE(Shows(TutorialMessageType::ShowUnitDragging));
    EXPECT_TRUE(MoveToken::TokenMoveTime) << "the drag hint leaves the hands free";
    // The handle follows the node itself and turns false when the node is destroyed. Copy() alone
    // could not tell a destroyed node from a pointer that was merely cleared.
    engine::Handle<engine::Node> copy = &ShowUnitDraggingVisualizer::Copy()->GetNode();

    pointer.Press(TokenPoint(0));
    Loop().RunFrames(20);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(ShowUnitDraggingVisualizer::Copy());
    EXPECT_TRUE(Bubbles().empty());
    pointer.Release(TokenPoint(0));
    Loop().RunFrame();
}

TEST_F(TutorialLessonTest,
       TheFirstLessonPulsesTheConfirmButtonAndReportsTheDropAndTheConfirmation) {
    // This lesson asks for no arrows, so the token can be confirmed as dropped, with Rotation 0.
    // Step 2 is the drop, UnitDragged1, and step 3 follows from the confirmation.
    Connect();
    SetUpLesson(0, N);
    DragTokenTo(0, TileCentre(1));
    EXPECT_TRUE(Rotate().ShakeApplyButton);
    EXPECT_FALSE(Rotate().ShakeArrowButtons);
    EXPECT_TRUE(TutorialHelper::Reported(TutorialPhase::UnitDragged1));
    ClickButton("Apply");
    EXPECT_EQ(Turns(), std::vector<std::string>{R"({"TurnIndex":0,"Rotation":0})"});
    EXPECT_EQ(Steps(), (std::vector<std::string>{"2", "3"}));
}

// The arrow lessons: confirming before the arrows point as asked sends nothing and shakes the
// hint; turning them right makes the confirm button pulse instead of the arrows, and the
// confirmation then goes out with its rotation.
class ArrowLessonTest : public TutorialLessonTest {
protected:
    struct Lesson {
        int turn;
        int arrows;
        TutorialMessageType hint;
        // Clockwise quarter turns that do not yet give the asked arrows, before the one that
        // does.
        int wrongTurns;
        TutorialPhase accepted;
        // The only request body expected. Its Rotation counts the clockwise turns made, which is
        // wrongTurns + 1.
        const char* sent;
    };

    // Tries to confirm with the arrows as dropped and again after each wrong turn, then makes the
    // right turn and confirms for good.
    void Play(const Lesson& c) {
        Connect();
        SetUpLesson(c.turn, c.arrows);
        DragTokenTo(0, TileCentre(1));
        EXPECT_TRUE(Rotate().ShakeArrowButtons);
        EXPECT_FALSE(Rotate().ShakeApplyButton);
        ASSERT_TRUE(Shows(c.hint));

        EXPECT_GT(ShakeOnConfirm(), 15.0f) << "the hint shakes";
        for (int i = 0; i < c.wrongTurns; ++i) {
            ClickButton("Cw");
            EXPECT_TRUE(Rotate().ShakeArrowButtons);
            ASSERT_TRUE(Shows(c.hint));
            EXPECT_GT(ShakeOnConfirm(), 15.0f);
        }
        // Checked before the last turn, so that a request let through by a refused confirmation is
        // not mistaken for the accepted one.
        EXPECT_TRUE(Turns().empty());
        EXPECT_FALSE(TutorialHelper::Reported(c.accepted));
        EXPECT_TRUE(MoveToken::LastMovedToken()) << "the token stays set";

        ClickButton("Cw");
        EXPECT_TRUE(Rotate().ShakeApplyButton);
        EXPECT_FALSE(Rotate().ShakeArrowButtons);
        // The hint gets thirty frames to disappear after the right turn, before anything is
        // confirmed.
        Loop().RunFrames(30);
        EXPECT_FALSE(Shows(c.hint));
        ClickButton("Apply");
        EXPECT_EQ(Turns(), std::vector<std::string>{c.sent});
        EXPECT_TRUE(TutorialHelper::Reported(c.accepted));
    }
};

// One clockwise quarter turn takes N to E, so there are no wrong turns and Rotation is 1.
TEST_F(ArrowLessonTest, TheAttackLessonWantsTheArrowEast) {
    Play({2, N, TutorialMessageType::ShowUnitAttack, 0, TutorialPhase::UnitAccepted2,
          R"({"TurnIndex":0,"Rotation":1})"});
}

// N | E becomes east and south after one turn, which is not yet enough, and south and west after
// the second. Hence one wrong turn and Rotation 2.
TEST_F(ArrowLessonTest, TheBothTilesLessonWantsTheArrowsSouthAndWestTogether) {
    Play({4, N | E, TutorialMessageType::RotateUnitToCaptureBothTiles, 1,
          TutorialPhase::UnitAccepted3, R"({"TurnIndex":0,"Rotation":2})"});
}

// The token starts with its arrow east, so the hint never has to appear and the turn goes out with
// Rotation 0.
TEST_F(TutorialLessonTest, ATokenThatAlreadyPointsAsAskedIsAcceptedWithoutTurning) {
    Connect();
    SetUpLesson(2, E);
    DragTokenTo(0, TileCentre(1));
    EXPECT_TRUE(Rotate().ShakeApplyButton);
    EXPECT_FALSE(Shows(TutorialMessageType::ShowUnitAttack));
    ClickButton("Apply");
    EXPECT_EQ(Turns(), std::vector<std::string>{R"({"TurnIndex":0,"Rotation":0})"});
}

// No turn of a single arrow gives two: such a lesson would hold the player back for ever, so
// it asks for nothing.
TEST_F(TutorialLessonTest, ALessonTheTokenCannotTurnToDoesNotHoldTheTurnBack) {
    Connect();
    SetUpLesson(4, N);
    DragTokenTo(0, TileCentre(1));
    EXPECT_FALSE(Rotate().ShakeArrowButtons);
    EXPECT_FALSE(Shows(TutorialMessageType::RotateUnitToCaptureBothTiles));
    ClickButton("Apply");
    EXPECT_EQ(Turns(), std::vector<std::string>{R"({"TurnIndex":0,"Rotation":0})"});
}

TEST_F(TutorialLessonTest, ATokenTakenBackLosesItsTurningAndMustBeTurnedAgain) {
    Connect();
    SetUpLesson(2, N);
    DragTokenTo(0, TileCentre(1));
    ClickButton("Cw");
    EXPECT_TRUE(Rotate().ShakeApplyButton);
    // Back to the hand, and down again with its arrows as they were.
    MoveToken::ResetMovingState();
    // Gives the token time to return to the hand before it is dragged again.
    Loop().RunFrames(60);
    DragTokenTo(0, TileCentre(1));
    // Makes sure the earlier turn is really gone. Otherwise the refusal below would prove nothing.
    ASSERT_EQ(Token(0).TokenView().ArrowMask(), DirectionMask(N));
    ClickButton("Apply");
    EXPECT_TRUE(Turns().empty());
    EXPECT_TRUE(Shows(TutorialMessageType::ShowUnitAttack));
}

TEST_F(TutorialLessonTest, WhileTheWelcomeIsOpenNoTokenIsPickedUpAndClosingItEndsItsRoutine) {
    SetUpBoard({{{0, 0}, ""}}, {{Me, N}}, {{0, 0, false}});
    WelcomeMessageVisualizer welcome;
    EXPECT_FALSE(welcome.Instant());
    auto routine = welcome.Visualize(game->CurrentState(), TutorialWelcomeMessage{});
    ASSERT_TRUE(routine);
    // Visualize only hands over the routine. The game has to run it, and the handle shows that it
    // lasts until the panel is closed.
    engine::RoutineHandle playing = game->StartRoutine(std::move(*routine));
    Loop().RunFrames(30);
    ASSERT_TRUE(Shows(TutorialMessageType::Welcome));
    EXPECT_TRUE(TutorialMessage::ClosableMessageVisible());
    EXPECT_FALSE(MoveToken::TokenMoveTime);
    EXPECT_NEAR(Bubbles().back()->Alpha(), 1, 0.001f);

    // The drag is tried in full, but no token becomes the last moved one while TokenMoveTime is
    // false.
    DragTokenTo(0, TileCentre(0));
    EXPECT_FALSE(MoveToken::LastMovedToken());
    EXPECT_TRUE(playing.IsRunning());

    Click(*Bubbles().back()->CloseButton());
    Loop().RunFrames(30);
    EXPECT_FALSE(playing.IsRunning());
    EXPECT_FALSE(TutorialMessage::ClosableMessageVisible());
    EXPECT_TRUE(MoveToken::TokenMoveTime);
    EXPECT_TRUE(Bubbles().empty());
}

// The repeat comes after a different phase, so remembering only the latest phase would not be
// enough to pass. BattleStarted is written as step -1 and UnitDragged1 as step 2.
TEST_F(TutorialLessonTest, APhaseReachedTwiceInARunIsSentOnce) {
    TutorialHelper::PhaseReached(TutorialPhase::BattleStarted);
    TutorialHelper::PhaseReached(TutorialPhase::UnitDragged1);
    TutorialHelper::PhaseReached(TutorialPhase::BattleStarted);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"-1", "2"}));
}
