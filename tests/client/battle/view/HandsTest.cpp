/*
 * Checks where the battle's hands are laid out, which slot pictures mark them, and how the rotate
 * control keeps its buttons on the screen. A mask of sides is first tested as a plain number that
 * picks a picture, then through the marker that Hands draws. The layout tests work from points
 * that the fixture's hands and camera return, so they compare positions with each other and not
 * with fixed coordinates.
 */
#include "client/battle/view/Hands.h"

#include <gtest/gtest.h>

#include <cmath>

#include "client/battle/view/ShadowElementsHolder.h"
#include "client/battle/view/ShadowGenerator.h"
#include "client/ui/LootSprite.h"
#include "tests/client/battle/view/BattleHudFixture.h"

namespace {

// Direction bits run clockwise from north and double with each eighth of a turn: N 1, NE 2, E 4, S
// 16, W 64. The values 8 and 32 lie between and are not needed here.
constexpr int N = 1;
constexpr int NE = 2;
constexpr int E = 4;
constexpr int S = 16;
constexpr int W = 64;

TEST(ShadowGeneratorTest, EachSetOfStraightSidesHasItsPictureAndEveryOtherSetTheLast) {
    struct Row {
        int mask;
        int index;
    };
    // The 15 non-empty sets of straight sides have indices 0 to 14. Index 15 takes the empty set
    // and any set listed with a diagonal: N alone gives 2, but N | NE, which is 3, gives 15.
    const Row rows[] = {{S, 0},
                        {W, 1},
                        {N, 2},
                        {E, 3},
                        {E | S, 4},
                        {S | W, 5},
                        {W | N, 6},
                        {N | E, 7},
                        {N | S, 8},
                        {E | W, 9},
                        {E | S | W, 10},
                        {S | W | N, 11},
                        {W | N | E, 12},
                        {N | E | S, 13},
                        {N | E | S | W, 14},
                        {0, 15},
                        {NE, 15},
                        {N | NE, 15},
                        {N | E | S | W | NE, 15}};
    for (const Row row : rows)
        EXPECT_EQ(ShadowGenerator::SideIndex(row.mask), row.index) << row.mask;
}

class HandsTest : public BattleHudFixture {};

TEST_F(HandsTest, ASlotMarkerShowsThePicturesOfItsArrowsAndWalls) {
    // Starts empty: the first call has to fill the handle, and the second must find it filled and
    // draw on the same marker.
    engine::Handle<engine::Node> marker;
    // Arrows N | S pick index 8 and walls E | S | W index 10, as in the table above, and these end
    // the picture names.
    hands->CastTokenShadow(marker, N | S, E | S | W);
    ASSERT_TRUE(marker) << "a marker from the pool";
    auto* holder = marker->GetComponent<ShadowElementsHolder>();
    EXPECT_EQ(holder->Arrows()->ResourcePath(), "art/slots/Arrows_8");
    EXPECT_EQ(holder->Walls()->ResourcePath(), "art/slots/Walls_10");
    engine::Node* first = marker.Get();
    hands->CastTokenShadow(marker, 0, 0);
    EXPECT_EQ(marker.Get(), first) << "the same marker drawn again";
    EXPECT_EQ(holder->Arrows()->ResourcePath(), "art/slots/Arrows_15");
    EXPECT_EQ(holder->Walls()->ResourcePath(), "art/slots/Walls_15");
    EXPECT_FALSE(holder->Selected());
}

TEST_F(HandsTest, HandPlacesLieEvenlyAlongEachPlayersLineBehindTheBoard) {
    hands->UpdateTokenLines();
    const engine::Vector3 start = hands->GetTokenPosition(Me, 0);
    const engine::Vector3 end = hands->GetTokenPosition(Me, 1);
    EXPECT_FLOAT_EQ(start.z, -1);
    EXPECT_LT(start.x, end.x);
    // Three tokens of seven places rest at 0, 1/6 and 2/6 of the line.
    for (int k = 0; k < 3; ++k) {
        // Seven places have six gaps, so place k lies at k / 6 of the line; the last one, k = 6,
        // would be at its end.
        const engine::Vector3 p = hands->GetTokenPosition(Me, k / 6.0f);
        EXPECT_NEAR(p.x, start.x + (end.x - start.x) * k / 6.0f, 1e-4f) << k;
        EXPECT_NEAR(p.y, start.y, 1e-4f);
    }
    const engine::Vector3 theirs = hands->GetTokenPosition(Them, 0);
    EXPECT_GT(theirs.y, start.y + 3) << "the opponent's hand is above the board";
    // An id that belongs to neither player gets the opponent's line.
    EXPECT_GT(hands->GetTokenPosition("anyone else", 0).y, start.y + 3);
}

TEST_F(HandsTest, TheConfirmButtonFlipsAboveATokenNearTheBottomOfTheScreen) {
    RotateTokenUI& control = *hud->RotateTokenUI();
    engine::Camera& camera = *engine::Camera::Main();
    struct Case {
        float viewportHeight;
        bool above;
    };
    // The side changes somewhere between 0.21 and 0.23 of the screen's height. The last case goes
    // low again after two high ones, so the button must also flip back on a control that is
    // already shown.
    for (const Case c : {Case{0.1f, true}, Case{0.21f, true}, Case{0.23f, false}, Case{0.6f, false},
                         Case{0.05f, true}}) {
        SCOPED_TRACE(c.viewportHeight);
        engine::Vector3 at = camera.ViewportToWorldPoint({0.5f, c.viewportHeight, 0});
        // The converted point carries the camera's depth, so it is put back on the board's plane.
        at.z = 0;
        control.Show(at, true);
        EXPECT_TRUE(control.IsVisible());
        EXPECT_EQ(control.ApplyButton()->GetTransform().LocalPosition().y > 0, c.above);
        EXPECT_FLOAT_EQ(control.GetTransform().LocalPosition().z, 0);
    }
    control.Hide();
    EXPECT_FALSE(control.IsVisible());
}

}  // namespace

namespace {

// The reopened unnamed namespace is the same one within this file, so HandsTest is still visible.
TEST_F(HandsTest, NearASideOfTheScreenBothRotateButtonsStayOnIt) {
    RotateTokenUI& control = *hud->RotateTokenUI();
    engine::Camera& camera = *engine::Camera::Main();
    for (const float x : {0.02f, 0.5f, 0.98f}) {
        SCOPED_TRACE(x);
        engine::Vector3 at = camera.ViewportToWorldPoint({x, 0.5f, 0});
        at.z = 0;
        control.Show(at, true);
        for (const char* name : {"Cw", "Ccw"}) {
            // Measured as a share of the screen's width, 0 to 1, so 0.05 and 0.95 leave a margin
            // of a twentieth on both sides.
            const float v = camera
                                .WorldToViewportPoint(
                                    control.Arrows()->FindChild(name)->GetTransform().Position())
                                .x;
            EXPECT_GT(v, 0.05f) << name;
            EXPECT_LT(v, 0.95f) << name;
        }
    }
    // Follows the case at the right edge, so an offset left over from there would show here.
    control.Show({0, 0, 0}, true);
    EXPECT_FLOAT_EQ(control.Arrows()->GetTransform().LocalPosition().x, 0) << "centred otherwise";
}

}  // namespace
