/*
 * Drives tiles on a test board through placing, loading of their look, scores, owners, shading and
 * crowns, and reads the result from the nodes and sprite renderers that draw them. A tile passes
 * score and crown calls on to its Score and Crown components, which own the digit slots and the
 * crown picture. Changes that take time are checked by running the loop a counted number of
 * frames, at 60 to the second, and comparing with the easing curve at that moment. Pictures load
 * while the loop runs, so the tests wait for them before they look at sprites.
 */
#include "client/battle/view/Tile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/battle/view/Crown.h"
#include "client/battle/view/Score.h"
#include "client/battle/view/UIHolder.h"
#include "engine/render/Material.h"
#include "tests/client/battle/view/BoardFixture.h"

namespace {

constexpr engine::Color White{1, 1, 1, 1};

void ExpectColor(engine::Color actual, engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f);
    EXPECT_NEAR(actual.g, expected.g, 1e-3f);
    EXPECT_NEAR(actual.b, expected.b, 1e-3f);
    EXPECT_NEAR(actual.a, expected.a, 1e-3f);
}

// The sprite each digit slot shows, by slot, "" for a blank slot and "-" for the minus.
std::vector<std::string> Slots(const Score& score) {
    // Slots are read upwards from 0 until GetDigitObject gives null, so the length of the result
    // is the number of slots made so far, blank ones included.
    std::vector<std::string> shown;
    for (int i = 0;; ++i) {
        engine::Node* slot = score.GetDigitObject(i);
        if (!slot) break;
        const auto& sprite = slot->GetComponent<engine::SpriteRenderer>()->Sprite();
        if (!sprite) {
            shown.emplace_back();
        } else if (sprite->name.find("Minus") != std::string::npos) {
            shown.emplace_back("-");
        } else {
            // The digit is the one character after "Digit" in the sprite's name, five places past
            // where that word starts; a name with "Digit7" gives "7".
            shown.emplace_back(1, sprite->name[sprite->name.find("Digit") + 5]);
        }
    }
    return shown;
}

}  // namespace

class TileTest : public BoardFixture {
protected:
    // Waiting in the constructor means that each test body starts after the wait for the fixture's
    // pictures.
    TileTest() { RunUntilPicturesLoaded(); }
    const engine::Color blue = UIHolder::ColorPrimary.ToColor();
    const engine::Color red = UIHolder::ColorAlternative.ToColor();
};

TEST_F(TileTest, PlacingATileSetsItsPositionAndDrawOrder) {
    Tile& tile = MakeTile({2, -1});
    EXPECT_NEAR(tile.GetTransform().LocalPosition().x, 2 * 2.14f - 0.755f, 1e-4f);
    EXPECT_NEAR(tile.GetTransform().LocalPosition().y, -1.12f - 1.65f, 1e-4f);
    EXPECT_EQ(tile.SortingOrder(), 44);
    // Moving the tile must refresh the order as well: from 2 * 2 + 40 = 44 to 0 - 40 = -40.
    tile.SetCellIndex({0, 1});
    EXPECT_EQ(tile.SortingOrder(), -40);
}

TEST_F(TileTest, TheLookRecordSaysWhetherATileIsPlayableAndGivesItsFrames) {
    Tile& plain = MakeTile({0, 0}, "TILE_Forest");
    Tile& decor = MakeTile({1, 0}, "TILE_ForestDecor");
    EXPECT_TRUE(plain.Playable());
    EXPECT_FALSE(decor.Playable());
    ASSERT_NE(plain.Data(), nullptr);
    EXPECT_EQ(plain.Data()->PrefabId(), "TILE_Forest");
    // A fatal check, because the next line takes element 0 of the same list.
    ASSERT_EQ(plain.Data()->DefaultFrames().size(), 1u);
    EXPECT_EQ(plain.SpriteRenderer()->Sprite(), plain.Data()->DefaultFrames()[0]);
    ASSERT_NE(plain.Data()->GrayscaleFrames()[0], nullptr);
    EXPECT_NE(plain.Data()->LeftShadow(), nullptr);
    // A name the game has no tile for loads nothing (and never names a file outside the art).
    EXPECT_EQ(LoadTileData("TILE_Nowhere"), nullptr);
    EXPECT_EQ(LoadTileData("../../etc/passwd"), nullptr);
    Tile& unknown = MakeTile({2, 0}, "TILE_Nowhere");
    EXPECT_FALSE(unknown.Playable());
    EXPECT_EQ(unknown.SpriteRenderer()->Sprite(), nullptr);
}

TEST_F(TileTest, TheScoreDrawsItsDigitsLeastSignificantFirstWithTheMinusAfterThem) {
    struct Case {
        const char* prefab;
        int32_t score;
        std::vector<std::string> slots;
    };
    // Zero is drawn on a playable tile but leaves an unplayable one without slots, while any other
    // score is drawn on both. -12 fills the slots as "2", "1", "-": units, tens, then the sign.
    const std::vector<Case> cases{
        {"TILE_Forest", 0, {"0"}},
        {"TILE_ForestDecor", 0, {}},
        {"TILE_Forest", -12, {"2", "1", "-"}},
        {"TILE_Forest", 305, {"5", "0", "3"}},
        {"TILE_ForestDecor", 4, {"4"}},
    };
    // Every tile shares one load of the digits: they are in once one tile shows a number.
    Tile& loading = MakeTile({0, 0});
    loading.SetScore(0);
    RunUntil([&] { return Slots(*loading.ScoreComponent()) == std::vector<std::string>{"0"}; });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.prefab << " " << c.score);
        // A new tile for each case starts without slots, so those left by a longer number can't
        // slip into the comparison.
        Tile& tile = MakeTile({0, 0}, c.prefab);
        tile.SetScore(c.score);
        EXPECT_EQ(tile.Score(), c.score);
        EXPECT_EQ(Slots(*tile.ScoreComponent()), c.slots);
    }
    // A shorter number blanks the slots it no longer needs and keeps them for later.
    Tile& tile = MakeTile({0, 0});
    // -12 needs three slots and 7 needs one, so two slots remain with no sprite.
    tile.SetScore(-12);
    tile.SetScore(7);
    EXPECT_EQ(Slots(*tile.ScoreComponent()), (std::vector<std::string>{"7", "", ""}));
    engine::Node* first = tile.ScoreComponent()->GetDigitObject(0);
    // Slot 1 is blank by now, but its node keeps its place, so the distance between neighbouring
    // slots can still be measured.
    const engine::Vector3 step =
        tile.ScoreComponent()->GetDigitObject(1)->GetTransform().LocalPosition() -
        first->GetTransform().LocalPosition();
    EXPECT_NEAR(first->GetTransform().LocalPosition().x, Score::FirstDigitPosition.x, 1e-5f);
    EXPECT_NEAR(step.x, Score::DigitDelta.x, 1e-5f);
    EXPECT_NEAR(step.y, Score::DigitDelta.y, 1e-5f);
    EXPECT_EQ(first->GetComponent<engine::SpriteRenderer>()->SortingLayerName(),
              C::SortingLayer_TileUI);
}

TEST_F(TileTest, AnOwnerRecoloursAtOnceOrOverTheIntervalAndTheCapturedLookComesHalfWay) {
    Tile& tile = MakeTile({0, 0});
    engine::SpriteRenderer& sprite = *tile.SpriteRenderer();
    // Kept before the first owner is set, to recognise the tile's own material when it returns.
    const auto defaultLook = sprite.Material();

    tile.SetPlayerId(Them, true);
    ExpectColor(sprite.Color(), red);
    EXPECT_EQ(sprite.Material(), engine::Material::Captured());
    tile.SetPlayerId("00000000-0000-0000-0000-000000000000", true);
    ExpectColor(sprite.Color(), White);
    EXPECT_EQ(sprite.Material(), defaultLook);

    // The owner changes at once even when the colour doesn't: PlayerId already answers Me while
    // the sprite is still white.
    tile.SetPlayerId(Me, false);
    EXPECT_EQ(tile.PlayerId(), Me);
    ExpectColor(sprite.Color(), White);
    // Cubic ease-in: a fifth of the time in, the colour has barely moved and the look is old.
    Loop().RunFrames(5);
    // 0.2 cubed is 0.008, so the tint has covered less than a hundredth of the way from white.
    EXPECT_GT(sprite.Color().g, 0.95f);
    EXPECT_EQ(sprite.Material(), defaultLook);
    // The material is swapped in one step during the fade, not blended, so after 25 frames it is
    // already the captured one.
    Loop().RunFrames(20);
    EXPECT_EQ(sprite.Material(), engine::Material::Captured());
    Loop().RunFrames(2);
    ExpectColor(sprite.Color(), blue);
}

TEST_F(TileTest, ShadingKeepsTheFirstRememberedTintAndMarksOnlyUnplayableTiles) {
    Tile& tile = MakeTile({0, 0});
    Tile& decor = MakeTile({1, 0}, "TILE_ForestDecor");
    tile.SetPlayerId(Me, true);
    tile.SetShaded(true);
    // Shading multiplies red, green and blue by ShadeFactor and leaves alpha at 1.
    ExpectColor(
        tile.SpriteRenderer()->Color(),
        {blue.r * Tile::ShadeFactor, blue.g * Tile::ShadeFactor, blue.b * Tile::ShadeFactor, 1});
    // Shading twice must not remember the darkened tint as the original, or the single unshade
    // that follows would bring back the dark colour instead of the owner's.
    tile.SetShaded(true);
    tile.SetShaded(false);
    ExpectColor(tile.SpriteRenderer()->Color(), blue);
    EXPECT_FALSE(tile.GetNode().FindChild("Forbidden")->ActiveSelf());

    decor.SetShaded(true);
    EXPECT_TRUE(decor.GetNode().FindChild("Forbidden")->ActiveSelf());
    decor.SetShaded(false);
    EXPECT_FALSE(decor.GetNode().FindChild("Forbidden")->ActiveSelf());

    // Highlighting works on the look, shading on the tint: both hold at once.
    tile.SetShaded(true);
    // Blinking swaps the material and leaves the colour alone, so the blue channel stays dark
    // under the targeted look.
    tile.SetBlink(true);
    EXPECT_EQ(tile.SpriteRenderer()->Material(), engine::Material::Targeted());
    EXPECT_LT(tile.SpriteRenderer()->Color().b, 0.5f);
    tile.SetBlink(false);
    // The tile has an owner, so the end of the blink brings back the captured look, not the
    // default one.
    EXPECT_EQ(tile.SpriteRenderer()->Material(), engine::Material::Captured());
}

TEST_F(TileTest, ACrownLiftsOverATokenAndLowersWhenAskedAgain) {
    Tile& tile = MakeTile({0, 0});
    Crown& crown = *tile.CrownComponent();
    engine::Node& picture = *crown.CrownObject();
    // Hidden crowns ignore the token.
    crown.UpdateScale(true, true);
    EXPECT_FALSE(crown.Increased());
    tile.SetCrown(true);
    EXPECT_TRUE(picture.ActiveSelf());
    // The resting height, against which both the lift and the lowering are measured.
    const float y = picture.GetTransform().LocalPosition().y;
    EXPECT_FLOAT_EQ(picture.GetTransform().LocalScale().x, Crown::DefaultScale);

    // With true as the second argument the lift is complete when the call returns; with false it
    // is animated.
    crown.UpdateScale(true, true);
    EXPECT_TRUE(crown.Increased());
    EXPECT_NEAR(picture.GetTransform().LocalPosition().y, y + Crown::DeltaY, 1e-5f);
    EXPECT_FLOAT_EQ(picture.GetTransform().LocalScale().x, 1);
    // A lifted crown is lowered, whatever the token says, over 0.3 s.
    crown.UpdateScale(true, false);
    // Increased changes when the move starts, not when it ends, so a call made during the
    // animation already sees the new state.
    EXPECT_FALSE(crown.Increased());
    // 0.3 s is 18 frames, so 20 are enough to finish.
    Loop().RunFrames(20);
    EXPECT_NEAR(picture.GetTransform().LocalPosition().y, y, 1e-4f);
    EXPECT_NEAR(picture.GetTransform().LocalScale().x, Crown::DefaultScale, 1e-4f);
    // The same arguments that lowered the crown now lift it: a shown crown turns to its other
    // state on each of these calls.
    crown.UpdateScale(true, false);
    EXPECT_TRUE(crown.Increased());

    // Hiding and showing keeps the lift but resets the scale.
    tile.SetCrown(false);
    EXPECT_FALSE(picture.ActiveSelf());
    tile.SetCrown(true);
    EXPECT_TRUE(crown.Increased());
    EXPECT_FLOAT_EQ(picture.GetTransform().LocalScale().x, Crown::DefaultScale);
}

TEST_F(TileTest, TheCrownsCopyFliesToTheHudFadingAndTheCrownStays) {
    Tile& tile = MakeTile({1, 1});
    tile.SetCrown(true);
    Crown& crown = *tile.CrownComponent();
    const engine::Vector3 start = crown.CrownObject()->GetTransform().Position();
    crown.MoveCrownToPlayerUI({-3, 5, 7});
    engine::Node* copy = nullptr;
    // The copy is a root of the scene, not a child of the tile, so it is found by name among the
    // roots.
    for (size_t i = 0; i < TestScene().RootCount(); ++i) {
        if (TestScene().Root(i)->Name() == "Crown Copy") copy = TestScene().Root(i);
    }
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(copy->GetTransform().Position().x, start.x, 1e-4f);
    // Cubic ease-in over 1.2 s: half way in time it has gone an eighth of the way.
    Loop().RunFrames(36);
    // The eighth is 0.5 cubed. From a start at x = 3 the copy would be at 3 - 6 / 8 = 2.25, and
    // its alpha has lost the same eighth, which leaves 0.875.
    EXPECT_NEAR(copy->GetTransform().Position().x, start.x + (-3 - start.x) / 8, 0.1f);
    EXPECT_NEAR(copy->GetComponent<engine::SpriteRenderer>()->Color().a, 0.875f, 0.05f);
    // 36 + 40 = 76 frames, past the 72 that 1.2 s take. The copy is then switched off but its node
    // still exists, so the pointer can be read.
    Loop().RunFrames(40);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(crown.CrownObject()->ActiveSelf());
    EXPECT_NEAR(crown.CrownObject()->GetTransform().Position().x, start.x, 1e-4f);
}

TEST_F(TileTest, TheScoreFliesToTheCounterComesBackAndWaitsForTheCountersScaling) {
    Tile& tile = MakeTile({0, 0});
    tile.SetScore(3);
    Score& score = *tile.ScoreComponent();
    const engine::Vector3 start = score.GetTransform().LocalPosition();
    // Two separate components run the routines, so the flight can be counted on the runner without
    // the counter's own routine.
    engine::Component& runner = TestScene().AddRoot("Runner").AddComponent<Recorder>(journal, "r");
    engine::Component& counter =
        TestScene().AddRoot("Counter").AddComponent<Recorder>(journal, "c");
    // The counter's part is a routine that does nothing but last one second, longer than the
    // flight.
    const auto scaling = [](engine::Handle<engine::Node>) -> engine::Routine {
        co_await engine::Seconds(1);
    };
    runner.StartRoutine(
        score.MoveToScoresCounterPosition({4, 4, 0}, counter.StartRoutine(scaling(nullptr))));
    // Cubic ease-out over 0.4 s: half way in time it has gone seven eighths of the way.
    Loop().RunFrames(12);
    // Seven eighths of the way to x = 4 is 3.5.
    EXPECT_NEAR(score.GetTransform().Position().x, 3.5f, 0.2f);
    // 26 frames in all are past the 24 of the flight, and the number must be back on exactly its
    // old local position.
    Loop().RunFrames(14);
    EXPECT_EQ(score.GetTransform().LocalPosition(), start);
    // Back in place, it still waits for the counter.
    EXPECT_EQ(runner.RunningRoutineCount(), 1u);
    // 76 frames in all pass the counter's 60, so the waiting routine can end.
    Loop().RunFrames(50);
    EXPECT_EQ(runner.RunningRoutineCount(), 0u);
    // An unplayable tile's number does not fly.
    Tile& decor = MakeTile({1, 0}, "TILE_ForestDecor");
    // The routine ends inside StartRoutine, before a frame has run, so the empty handle is enough
    // here.
    runner.StartRoutine(decor.ScoreComponent()->MoveToScoresCounterPosition({4, 4, 0}, {}));
    EXPECT_EQ(runner.RunningRoutineCount(), 0u);
}
