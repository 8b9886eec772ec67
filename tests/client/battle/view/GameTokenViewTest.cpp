/*
 * Drives a token's view through its moves between hand and tile, and checks its look, draw order
 * and hit testing. The fixture puts two token records in the database and one tile on the board,
 * then builds units or spells on request. Animations are routines: Run starts one on a helper
 * component and steps frames until it ends, so the returned frame count measures its duration. The
 * tests then read the token's position, parts and sorting layers.
 */
#include "client/battle/view/GameTokenView.h"

#include <gtest/gtest.h>

#include <cmath>

#include "brask/pooling/Pool.h"
#include "client/battle/view/Background.h"
#include "client/battle/view/Crown.h"
#include "client/battle/view/GameTokenViewAnimations.h"
#include "engine/input/HitArea.h"
#include "engine/ui/Canvas.h"
#include "protocol/data/Ldb.h"
#include "tests/client/battle/view/BoardFixture.h"

class GameTokenViewTest : public BoardFixture {
protected:
    // The database is filled before any token is made, with the two ids that Unit and Spell later
    // pass to SetSkin.
    GameTokenViewTest() {
        Ldb ldb;
        LdbToken viking;
        viking.Id = "NRT_Viking";
        viking.Ability = Ability::Viking;
        LdbToken lightning;
        lightning.Id = "FRS_Lightning";
        lightning.Ability = Ability::Lightning;
        ldb.Tokens = {viking, lightning};
        DataBase::SetLdb(std::move(ldb));
        // Away from the origin, where the hand is without a battle.
        tile = &MakeTile({1, 1});
    }
    // Empties the pools while the base fixture is still alive, so that nothing pooled in one test
    // is handed to the next.
    ~GameTokenViewTest() override { brask::Pool::Cleanup(); }

    // A unit with one arrow to the north, one wall to the east and health 2. Tests below compare
    // against these values, so changing them here changes what those tests expect.
    GameTokenView& Unit(const std::string& owner = Me) {
        GameTokenView& token = MakeToken(owner);
        token.TokenView().SetBasement("BAS_Default", DirectionMask(Direction::N),
                                      DirectionMask(Direction::E), false, false);
        token.TokenView().SetHealth(2, false);
        token.TokenView().SetSkin("NRT_Viking");
        return token;
    }
    // A spell has an orb and mana where Unit sets a basement and health. The orb's name matters
    // later: the break animation's picture is expected to be that name with ".break" added.
    GameTokenView& Spell() {
        GameTokenView& token = MakeToken();
        token.Ability = Ability::Lightning;
        token.TokenView().SetOrb("ORB_Default");
        token.TokenView().SetMana(2);
        token.TokenView().SetSkin("FRS_Lightning");
        return token;
    }
    // Frames until the routine has ended, at 60 a second.
    int Run(engine::Routine routine) {
        runner->StartRoutine(std::move(routine));
        int frames = 0;
        while (runner->RunningRoutineCount() > 0 && frames < 600) {
            Loop().RunFrame();
            ++frames;
        }
        return frames;
    }
    static bool Shown(LootSprite* sprite) { return sprite->GetNode().ActiveSelf(); }
    // Compares x and y only, so a difference in depth does not fail a position check.
    static bool Near(engine::Vector3 a, engine::Vector3 b) {
        return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
    }

    Tile* tile = nullptr;
    // Exists only to host the routines. Being a member initialiser, it runs after the base fixture
    // is built and before the constructor's body.
    engine::Component* runner = &TestScene().AddRoot("Runner").AddComponent<Recorder>(journal, "r");
};

TEST_F(GameTokenViewTest, TheOpponentsTokenRisesQuicklyWhenItAlreadyStandsOverItsTile) {
    const engine::Vector3 over = tile->GetTransform().Position() +
                                 engine::Vector3{0, GameTokenViewAnimations::TokenMoveUpDelta, 0};
    struct Case {
        const char* what;
        engine::Vector3 start;
        float seconds;
    };
    // Both starts end at the same hovering point, but the token that is already on its tile gets
    // an eighth of the normal move time.
    const Case cases[] = {
        {"from its hand", {4, -5, 0}, GameTokenViewAnimations::TokenMoveSpeed},
        {"already on its tile", tile->GetTransform().Position(),
         GameTokenViewAnimations::TokenMoveSpeed / 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new token for each case, so neither the position nor the layer left by the first can
        // help the second pass.
        GameTokenView& token = Unit(Them);
        token.GetTransform().SetPosition(c.start);
        token.GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
        const int frames = Run(GameTokenViewAnimations::HangTokenOverTile(&token, tile, Them));
        // The time is the move plus the drop, turned into frames at 60 a second. The tolerance of
        // 2.5 frames allows for the rounding of each stage to whole frames.
        const float expected = (c.seconds + GameTokenViewAnimations::TokenDropSpeed) * 60;
        EXPECT_NEAR(frames, expected, 2.5);
        EXPECT_TRUE(Near(token.GetTransform().Position(), over));
        // Without a HUD the scale over a tile is 1.
        EXPECT_FLOAT_EQ(token.GetTransform().LocalScale().x, 1);
        EXPECT_EQ(token.TokenView().Image()->SpriteRenderer()->SortingLayerName(),
                  C::SortingLayer_DraggedToken);
    }
    // The local player's own token is already hovering: it is only lifted onto the drag layer.
    GameTokenView& mine = Unit(Me);
    mine.GetTransform().SetPosition({4, -5, 0});
    // At most one frame, and the position below is unchanged: for the local player the routine
    // must not move the token.
    EXPECT_LE(Run(GameTokenViewAnimations::HangTokenOverTile(&mine, tile, Me)), 1);
    EXPECT_TRUE(Near(mine.GetTransform().Position(), {4, -5, 0}));
    EXPECT_EQ(mine.TokenView().UI()->SortingLayerName(), C::SortingLayer_DraggedTokenUI);
}

TEST_F(GameTokenViewTest, ADroppedSpellBreaksItsOrbAndGoingBackRestoresIt) {
    GameTokenView& spell = Spell();
    RunUntilPicturesLoaded();
    // Starts away from the tile, so that ending on it shows the routine moved the spell.
    spell.GetTransform().SetPosition({1, 3, 0});
    spell.BeginDrag();
    // Read before the drop, so that the check is on one more sound and not on a total.
    const int dropping = Playing(SoundKey::DropUnit);
    Run(GameTokenViewAnimations::DropOnTile(&spell, tile));
    EXPECT_EQ(Playing(SoundKey::DropUnit), dropping + 1);
    EXPECT_TRUE(Near(spell.GetTransform().Position(), tile->GetTransform().Position()));
    EXPECT_FALSE(spell.TokenView().ManaPanel()->ActiveSelf());
    EXPECT_FALSE(Shown(spell.TokenView().Orb()));
    EXPECT_FALSE(Shown(spell.TokenView().Image()));
    // An assertion that stops the test, since the next check reads the picture of this same
    // animation.
    ASSERT_TRUE(spell.BreakOrbAnimation()->GetNode().ActiveSelf());
    EXPECT_EQ(spell.BreakOrbAnimation()->GetComponent<LootSprite>()->ResourcePath(),
              "ORB_Default.break");
    EXPECT_EQ(spell.TokenView().Image()->SpriteRenderer()->SortingLayerName(),
              C::SortingLayer_Token);

    // Set to a real direction first, so that None at the end proves the return clears it.
    spell.TakeDamageDirection = Direction::E;
    // A spell has no walls to get back, hence the empty mask.
    Run(GameTokenViewAnimations::ReturnToHand(&spell, tile, DirectionMask::Empty));
    EXPECT_TRUE(spell.TokenView().ManaPanel()->ActiveSelf());
    EXPECT_TRUE(Shown(spell.TokenView().Orb()));
    EXPECT_TRUE(Shown(spell.TokenView().Image()));
    EXPECT_FALSE(spell.BreakOrbAnimation()->GetNode().ActiveSelf());
    EXPECT_EQ(spell.TakeDamageDirection, Direction::None);
}

TEST_F(GameTokenViewTest, AUnitLandingLiftsTheCrownAndLeavingTakesItsWallsBack) {
    GameTokenView& unit = Unit();
    tile->SetCrown(true);
    tile->SetToken(&unit);
    unit.GetTransform().SetPosition({1, 3, 0});
    Run(GameTokenViewAnimations::DropOnTile(&unit, tile));
    EXPECT_TRUE(tile->CrownComponent()->Increased());

    tile->SetToken(nullptr);
    // Differs from the single east wall that Unit sets, so equality below shows that the mask
    // passed in was applied. The arrows are not passed and must stay as they were.
    const DirectionMask walls = Direction::E | Direction::S;
    const int frames = Run(GameTokenViewAnimations::ReturnToHand(&unit, tile, walls));
    // The way back takes the full move time and has no drop stage, unlike the hang over a tile.
    EXPECT_NEAR(frames, GameTokenViewAnimations::TokenMoveSpeed * 60, 2);
    EXPECT_FALSE(tile->CrownComponent()->Increased());
    EXPECT_EQ(unit.TokenView().WallMask(), walls);
    EXPECT_EQ(unit.TokenView().ArrowMask(), DirectionMask(Direction::N));
    // Without a battle the hand is at the origin.
    EXPECT_TRUE(Near(unit.GetTransform().Position(), {0, 0, 0}));
    // Already in the hand, it does not move again.
    EXPECT_LE(Run(GameTokenViewAnimations::ReturnToHand(&unit, tile, walls)), 1);
}

TEST_F(GameTokenViewTest, AnInactiveTokenHoldsItsOrbAndDrawsItsManaDisabled) {
    GameTokenView& spell = Spell();
    EXPECT_TRUE(spell.Active());
    spell.SetActive(false);
    EXPECT_FALSE(spell.Active());
    // The pause and the material are both checked in each direction, since undoing just one would
    // leave the orb frozen or still drawn as disabled.
    EXPECT_TRUE(spell.TokenView().Orb()->AnimatedSprite()->Paused());
    EXPECT_EQ(spell.TokenView().Orb()->SpriteRenderer()->Material(), engine::Material::Disabled());
    spell.SetActive(true);
    EXPECT_FALSE(spell.TokenView().Orb()->AnimatedSprite()->Paused());
    EXPECT_EQ(spell.TokenView().Orb()->SpriteRenderer()->Material(), engine::Material::Normal());

    // Hiding is checked on the children; the state of the token's own node is not.
    spell.HideToken();
    for (size_t i = 0; i < spell.GetNode().ChildCount(); ++i)
        EXPECT_FALSE(spell.GetNode().Child(i)->ActiveSelf());
}

TEST_F(GameTokenViewTest, TheTutorialsCopyLooksTheSameHalfSeeThroughAndCannotBeTouched) {
    GameTokenView& unit = Unit();
    // A scale other than 1, so that the copy can only match by taking it from the original.
    unit.GetTransform().SetLocalScale({0.8f, 0.8f, 0.8f});
    GameTokenView& copy = unit.MakeTutorialCopy();
    Loop().RunFrame();
    EXPECT_NE(&copy, &unit);
    // Raycast finds nodes through their HitArea, so a copy without one cannot take the press meant
    // for a token or tile under it.
    EXPECT_EQ(copy.GetNode().GetComponent<engine::HitArea>(), nullptr);
    EXPECT_FLOAT_EQ(copy.GetTransform().LocalScale().x, 0.8f);
    EXPECT_EQ(copy.TokenView().ArrowMask(), unit.TokenView().ArrowMask());
    EXPECT_EQ(copy.TokenView().WallMask(), unit.TokenView().WallMask());
    EXPECT_EQ(copy.TokenView().Health(), 2);
    EXPECT_EQ(copy.TokenView().Image()->ResourcePath(), "NRT_Viking");
    EXPECT_EQ(copy.TokenView().Image()->SpriteRenderer()->SortingLayerName(),
              C::SortingLayer_DraggedToken);
    EXPECT_FLOAT_EQ(copy.TokenView().Basement()->SpriteRenderer()->Color().a, 0.5f);
}

TEST_F(GameTokenViewTest, ATokenFurtherSouthDrawsOverTheOneBehindIt) {
    // A larger y is further north and so further back: this tile is {1, 2}, the fixture's is {1,
    // 1}.
    Tile& behind = MakeTile({1, 2});
    GameTokenView& north = Unit();
    GameTokenView& south = Unit();
    north.Tile = &behind;
    south.Tile = tile;
    Loop().RunFrame();
    const auto order = [](LootSprite* part) { return part->SpriteRenderer()->SortingOrder(); };
    // The southern token's lowest part is compared with the northern one's picture. Together with
    // the check below, this keeps the parts of two tokens from interleaving.
    EXPECT_GT(order(south.TokenView().Basement()), order(north.TokenView().Image()));
    // Within one token the stand stays under its picture.
    EXPECT_LT(order(south.TokenView().Basement()), order(south.TokenView().Image()));
    EXPECT_GT(south.TokenView().UI()->SortingOrder(), north.TokenView().UI()->SortingOrder());
}

TEST_F(GameTokenViewTest, TheTokenIsPressedBeforeTheTileAndTheTableUnderIt) {
    engine::Node& table = TestScene().AddRoot("Background");
    Background::Build(table, *camera);
    // The colours do not matter here; the table only has to be there to be hit.
    table.GetComponent<Background>()->Generate({}, {});
    GameTokenView& unit = Unit();
    unit.GetTransform().SetPosition(tile->GetTransform().Position());
    // Hit testing takes screen pixels, so world points are converted by the camera first.
    const engine::Vector3 screen = camera->WorldToScreenPoint(tile->GetTransform().Position());
    EXPECT_EQ(engine::HitArea::Raycast({screen.x, screen.y}), &unit.GetNode());
    unit.BeginDrag();
    EXPECT_EQ(unit.GetComponent<engine::SpriteRenderer>()->SortingLayerName(),
              C::SortingLayer_DraggedToken);
    // Here no tile lies under the token, so the hit area must have followed it on the drag layer.
    unit.GetTransform().SetPosition({0, 5, 0});
    const engine::Vector3 empty = camera->WorldToScreenPoint({0, 5, 0});
    EXPECT_EQ(engine::HitArea::Raycast({empty.x, empty.y}), &unit.GetNode());
    // Three hundred pixels to the side the token is no longer hit and the table answers, which
    // shows that it was under the token all along.
    EXPECT_EQ(engine::HitArea::Raycast({empty.x + 300, empty.y}), &table);
}
