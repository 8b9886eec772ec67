/*
 * Checks how a token's view turns a stand, masks of arrows and walls, health, mana or a token
 * record into sprites, frames and panels. SetBasement is the centre: it compares the new masks
 * with the ones shown and either starts a turn, giving back something to wait for, or redraws at
 * once and gives back nothing. SetOrb replaces the stand for a spell, and SetupFromLdbToken picks
 * values by level and draws still pictures. Hearts go through a shared pool, so each test empties
 * it at the end. Animated results are read after a counted number of frames.
 */
#include "client/ui/TokenView.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "brask/pooling/Pool.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/data/LdbToken.h"
#include "tests/client/battle/view/BoardFixture.h"

namespace {

using Mode = brask::AnimatedSprite::PlayMode;

constexpr DirectionMask None{};
constexpr DirectionMask N{Direction::N};
constexpr DirectionMask E{Direction::E};
constexpr DirectionMask S{Direction::S};
constexpr DirectionMask W{Direction::W};

// Hidden sprites stay in the list, so its size says nothing about what is on show; the active
// nodes have to be counted.
int Shown(const std::vector<engine::Handle<LootSprite>>& sprites) {
    int shown = 0;
    for (const auto& sprite : sprites)
        shown += sprite->GetNode().ActiveSelf() ? 1 : 0;
    return shown;
}

}  // namespace

class TokenViewTest : public BoardFixture {
protected:
    // Each call makes another view from the template, so one test can hold several that don't
    // share masks or hearts.
    TokenView& Make() {
        engine::Node& node = TokenView::Template().Instantiate();
        return *node.GetComponent<TokenView>();
    }
    // The hearts that count: shown and in the panel's layout.
    static std::vector<engine::Node*> Hearts(TokenView& view) {
        std::vector<engine::Node*> hearts;
        engine::Node& panel = *view.HeartsPanel();
        for (size_t i = 0; i < panel.ChildCount(); ++i) {
            engine::Node* heart = panel.Child(i);
            // A lost heart stays an active child of the panel while it fades, and ignoring the
            // layout is what tells it from one that still counts.
            if (heart->ActiveSelf() &&
                !heart->GetComponent<engine::LayoutElement>()->IgnoreLayout())
                hearts.push_back(heart);
        }
        return hearts;
    }
    // The other half of the active hearts: those taken out of the layout. Hearts and Fading never
    // give the same node.
    static std::vector<engine::Node*> Fading(TokenView& view) {
        std::vector<engine::Node*> fading;
        engine::Node& panel = *view.HeartsPanel();
        for (size_t i = 0; i < panel.ChildCount(); ++i) {
            engine::Node* heart = panel.Child(i);
            if (heart->ActiveSelf() && heart->GetComponent<engine::LayoutElement>()->IgnoreLayout())
                fading.push_back(heart);
        }
        return fading;
    }
    // The pool is reached through static calls and outlives a view. Left filled, it would upset
    // the exact pool sizes that the heart test expects. This body runs before the base fixture is
    // taken down.
    ~TokenViewTest() override { brask::Pool::Cleanup(); }
};

TEST_F(TokenViewTest, ATurnOfBothMasksAnimatesByItsFramesAndAnyOtherChangeRedrawsAtOnce) {
    struct Case {
        const char* what;
        DirectionMask arrows0, walls0, arrows1, walls1;
        bool animated;
        bool ccw;
        // 0: redrawn at once.
        int offset;
    };
    // A quarter turn is 16 frames and a half turn 32, negative when counter-clockwise. Arrows N to
    // E with walls E to S is one quarter clockwise for both, so 16. N | S to E | W fits a quarter
    // either way, and the hint decides: 16 without it, -16 with it.
    const std::vector<Case> cases{
        {"a quarter turn clockwise", N, E, E, S, true, false, 16},
        {"the same, not animated", N, E, E, S, false, false, 0},
        {"N and S given as E and W", N | S, None, E | W, None, true, false, 16},
        {"the same with the counter-clockwise hint", N | S, None, E | W, None, true, true, -16},
        {"a quarter turn counter-clockwise", N, E, W, N, true, false, -16},
        {"a half turn, walls not compared", N, E, S, E, true, false, 32},
        {"a half turn with the hint", N, None, S, None, true, true, -32},
        {"an arrow removed", N | E, None, N, None, true, false, 0},
        {"walls alone turning", N, E, N, S, true, false, 0},
        // The half turn compares the arrows alone: symmetric arrows turn with any walls.
        {"symmetric arrows, walls changed", N | S, E, N | S, S, true, false, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TokenView& view = Make();
        // The starting look is drawn without animation, so the frames noted below are resting
        // ones.
        view.SetBasement("BAS_Default", c.arrows0, c.walls0, false, false);
        const auto& parts = view.GetParts();
        // The end frame of every sprite is noted, hidden ones too, because a turn moves them all.
        // The value is optional, since a sprite may have no frame set.
        std::vector<std::optional<int>> ends;
        for (const auto* list : {&parts.arrows, &parts.walls}) {
            for (const auto& sprite : *list)
                ends.push_back(sprite->AnimatedSprite()->EndFrame);
        }
        // The sound of an earlier case may still be playing, so the difference is counted and not
        // the total.
        const int rotatingBefore = Playing(SoundKey::RotateUnit);

        const auto wait = view.SetBasement("BAS_Default", c.arrows1, c.walls1, c.animated, c.ccw);
        // The new masks are in force as soon as the call returns, even while the turn is still
        // being played.
        EXPECT_EQ(view.ArrowMask(), c.arrows1);
        EXPECT_EQ(view.WallMask(), c.walls1);
        EXPECT_EQ(view.Type(), TokenViewType::Unit);
        // There is something to wait for exactly when the token turns. The caller gets nothing for
        // a redraw, even if it asked for animation.
        EXPECT_EQ(wait.has_value(), c.offset != 0);
        EXPECT_EQ(Playing(SoundKey::RotateUnit) - rotatingBefore, c.offset != 0 ? 1 : 0);
        if (c.offset != 0) {
            // Every sprite turns from where it stands, shown or not; which are shown stays.
            size_t i = 0;
            for (const auto* list : {&parts.arrows, &parts.walls}) {
                for (const auto& sprite : *list) {
                    const brask::AnimatedSprite& animation = *sprite->AnimatedSprite();
                    // The turn begins on the frame where the sprite had stopped, so there is no
                    // jump.
                    EXPECT_EQ(animation.StartFrame, ends[i]);
                    // The end isn't wrapped into the sheet: a wall going from E to S ends on 48 +
                    // 16 = 64, not on the 0 that stands for S, and S turned backwards ends on -16.
                    EXPECT_EQ(animation.EndFrame,
                              ends[i] ? std::optional<int>(*ends[i] + c.offset) : std::nullopt);
                    // The sign of the offset picks the play mode: backwards turns use the reversed
                    // one, and the stand below must use the same mode as the arrows and walls.
                    EXPECT_EQ(animation.Mode(), c.offset > 0 ? Mode::Once : Mode::OnceReversed);
                    ++i;
                }
            }
            EXPECT_EQ(view.Basement()->AnimatedSprite()->Mode(),
                      c.offset > 0 ? Mode::Once : Mode::OnceReversed);
        } else {
            // The first sprites stand on the new sides, in compass order; the rest are hidden.
            DirectionMask left = c.arrows1;
            for (const auto& sprite : parts.arrows) {
                if (left.IsEmpty()) {
                    EXPECT_FALSE(sprite->GetNode().ActiveSelf());
                    continue;
                }
                // Taking the first side out of the mask on each pass pairs the sprites with the
                // sides in order. Once the mask is empty, the remaining sprites must be hidden.
                const Direction d = left.FirstDirection();
                left = left.Without(d);
                EXPECT_TRUE(sprite->GetNode().ActiveSelf());
                // Start and end are the same frame, so the redrawn arrow stands still.
                EXPECT_EQ(sprite->AnimatedSprite()->StartFrame, TokenView::FrameForDirection(d));
                EXPECT_EQ(sprite->AnimatedSprite()->EndFrame, TokenView::FrameForDirection(d));
            }
            // One is enough here because no redrawn case has more than one wall side.
            EXPECT_EQ(Shown(parts.walls), c.walls1.IsEmpty() ? 0 : 1);
        }
        EXPECT_EQ(parts.arrows[0]->ResourcePath(), "BAS_Default.arrow");
        EXPECT_EQ(parts.walls[0]->ResourcePath(), "BAS_Default.wall");
        EXPECT_EQ(view.Basement()->ResourcePath(), "BAS_Default.base");
    }
}

TEST_F(TokenViewTest, TheSameLookAgainChangesNothingAndAnotherStandRedraws) {
    TokenView& view = Make();
    view.SetBasement("BAS_Default", N | E, S, false, false);
    // Arrows fill the list in compass order, so with N | E index 1 is the east one.
    const auto& arrow = *view.GetParts().arrows[1]->AnimatedSprite();
    EXPECT_EQ(arrow.EndFrame, TokenView::FrameE);
    // An empty result although animation was asked for: with the same stand and masks there is
    // nothing to play.
    EXPECT_FALSE(view.SetBasement("BAS_Default", N | E, S, true, false));
    // A new stand with unchanged masks is also no turn, so the sprites take their new paths at
    // once and there is nothing to wait for.
    EXPECT_FALSE(view.SetBasement("BAS_Frost", N | E, S, true, false));
    EXPECT_EQ(view.Basement()->ResourcePath(), "BAS_Frost.base");
    EXPECT_EQ(view.GetParts().arrows[0]->ResourcePath(), "BAS_Frost.arrow");
}

TEST_F(TokenViewTest, OnlyTheFourSidesHaveFrames) {
    // Frames grow clockwise from S in steps of 16: S 0, W 16, N 32, E 48.
    EXPECT_EQ(TokenView::FrameForDirection(Direction::N), 32);
    EXPECT_EQ(TokenView::FrameForDirection(Direction::E), 48);
    EXPECT_EQ(TokenView::FrameForDirection(Direction::S), 0);
    EXPECT_EQ(TokenView::FrameForDirection(Direction::W), 16);
    for (Direction d : {Direction::NE, Direction::SW, Direction::None, Direction::Invalid}) {
        SCOPED_TRACE(d.ToString());
        // Caught by hand rather than with a throw macro, because the message is checked too: it
        // has to name the problem and the argument.
        try {
            TokenView::FrameForDirection(d);
            // This records a failure without leaving the test, so the remaining directions are
            // still tried.
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("unsupported direction"), std::string::npos);
            EXPECT_NE(std::string(error.what()).find("dir"), std::string::npos);
        }
    }
}

TEST_F(TokenViewTest, AMaskWithADiagonalFromOutsideIsDrawnWithoutItAndThrowsNothing) {
    TokenView& view = Make();
    // FrameForDirection throws for a diagonal, so the view has to drop SE before it looks up
    // frames. Of N and SE one arrow remains.
    const DirectionMask withDiagonal = N | DirectionMask(Direction::SE);
    EXPECT_NO_THROW(view.SetBasement("BAS_Default", withDiagonal, None, false, false));
    EXPECT_EQ(Shown(view.GetParts().arrows), 1);
    EXPECT_EQ(view.GetParts().arrows[0]->AnimatedSprite()->EndFrame, TokenView::FrameN);
    EXPECT_NO_THROW(view.SetBasement("BAS_Default", withDiagonal.NextCW4(), E, true, false));
    // A mask made of nothing but a diagonal must not throw either, nor may the change from the
    // masks before it, with animation asked for.
    EXPECT_NO_THROW(view.SetBasement("BAS_Default", DirectionMask(Direction::NW), S, true, false));
}

TEST_F(TokenViewTest, LostHeartsSlideDownAndFadeThenGoBackToThePoolForTheNextOnes) {
    TokenView& view = Make();
    view.SetHealth(5, false);
    ASSERT_EQ(Hearts(view).size(), 5u);
    // Two frames pass before the resting place and height of the last heart are read, so that the
    // layout can place the hearts.
    Loop().RunFrames(2);
    const std::vector<engine::Node*> before = Hearts(view);
    const float y = before[4]->GetComponent<engine::RectTransform>()->AnchoredPosition().y;
    const float height = before[4]->GetComponent<engine::RectTransform>()->Height();

    // The count falls to 2 at once, while the three lost hearts are still visible but outside the
    // layout. The last ones go, so before[4] is among them.
    view.SetHealth(2, true);
    EXPECT_EQ(view.Health(), 2);
    EXPECT_EQ(Hearts(view).size(), 2u);
    ASSERT_EQ(Fading(view).size(), 3u);
    // Half way: a quarter of the height down, half clear.
    Loop().RunFrames(15);
    auto* fading = before[4];
    EXPECT_NEAR(fading->GetComponent<engine::CanvasGroup>()->Alpha(), 0.5f, 0.05f);
    EXPECT_NEAR(fading->GetComponent<engine::RectTransform>()->AnchoredPosition().y, y - height / 4,
                height * 0.05f);
    // 15 + 20 = 35 frames, past the 30 of the whole fade.
    Loop().RunFrames(20);
    EXPECT_TRUE(Fading(view).empty());
    EXPECT_FALSE(fading->ActiveSelf());
    // The pool is counted a little later than the fade ends; all three lost hearts must be in it
    // by then.
    Loop().RunFrames(2);
    EXPECT_EQ(brask::Pool::GetPool(TokenView::HeartTemplate()).size(), 3u);

    // New hearts are the pooled ones, opaque and in the layout again.
    view.SetHealth(4, false);
    const std::vector<engine::Node*> after = Hearts(view);
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(brask::Pool::GetPool(TokenView::HeartTemplate()).size(), 1u);
    for (engine::Node* heart : after)
        EXPECT_FLOAT_EQ(heart->GetComponent<engine::CanvasGroup>()->Alpha(), 1);
    // Without animation lost hearts go at once.
    view.SetHealth(1, false);
    EXPECT_EQ(Hearts(view).size(), 1u);
    EXPECT_TRUE(Fading(view).empty());
}

TEST_F(TokenViewTest, ManaHidesTheHeartsAndZeroHidesBoth) {
    TokenView& view = Make();
    view.SetHealth(3, false);
    // Health and mana share the place on the token: setting one hides the panel of the other.
    view.SetMana(3);
    EXPECT_FALSE(view.HeartsPanel()->ActiveSelf());
    ASSERT_TRUE(view.ManaPanel()->ActiveSelf());
    EXPECT_EQ(view.GetParts().manaText->GetText(), "3");
    // Zero doesn't bring the hearts back. Both panels stay hidden until health is set again.
    view.SetMana(0);
    EXPECT_EQ(view.Mana(), 0);
    EXPECT_FALSE(view.HeartsPanel()->ActiveSelf());
    EXPECT_FALSE(view.ManaPanel()->ActiveSelf());
    view.SetHealth(2, false);
    EXPECT_TRUE(view.HeartsPanel()->ActiveSelf());
    EXPECT_FALSE(view.ManaPanel()->ActiveSelf());
}

TEST_F(TokenViewTest, ASpellIsAnOrbWithoutStandArrowsOrWalls) {
    TokenView& view = Make();
    view.SetBasement("BAS_Default", N | E, S, false, false);
    // Changing to an orb must also clear the masks left by the stand. Otherwise the view would
    // still report arrows and walls that it no longer draws.
    view.SetOrb("ORB_Default");
    EXPECT_EQ(view.Type(), TokenViewType::Spell);
    EXPECT_EQ(view.ResourcePath(), "ORB_Default");
    EXPECT_EQ(view.ArrowMask(), None);
    EXPECT_EQ(view.WallMask(), None);
    EXPECT_TRUE(view.Orb()->GetNode().ActiveSelf());
    EXPECT_EQ(view.Orb()->ResourcePath(), "ORB_Default");
    EXPECT_FALSE(view.Basement()->GetNode().ActiveSelf());
    EXPECT_EQ(Shown(view.GetParts().arrows) + Shown(view.GetParts().walls), 0);
    // Back to a unit: the orb goes.
    view.SetBasement("BAS_Default", N, None, false, false);
    EXPECT_FALSE(view.Orb()->GetNode().ActiveSelf());
    EXPECT_TRUE(view.Basement()->GetNode().ActiveSelf());
}

TEST_F(TokenViewTest, TheLobbysLookShowsEachPartAsItsOneFrameAndTheBoardsTheWholeSheets) {
    LdbToken unit;
    unit.Id = "NRT_Viking";
    unit.Health = {2};
    // The record holds masks as plain integers, one entry per level, hence ToInt.
    unit.Arrows = {(N | E).ToInt()};
    unit.Walls = {W.ToInt()};
    TokenView& view = Make();
    // The scale is set before the setup, and the paths made there end in "@0.5".
    view.SetArtScale(0.5f);
    view.SetupFromLdbToken(unit, 0);
    // A multiset ignores the order of the sprites but keeps duplicates, which matters further
    // down, where two arrows share one path.
    const auto shownPaths = [](const std::vector<engine::Handle<LootSprite>>& sprites) {
        std::multiset<std::string> paths;
        for (const auto& sprite : sprites) {
            if (sprite->GetNode().ActiveSelf()) paths.insert(sprite->ResourcePath());
        }
        return paths;
    };
    EXPECT_EQ(view.Image()->ResourcePath(), "NRT_Viking@0.5");
    EXPECT_EQ(view.Basement()->ResourcePath(), "BAS_Default.base#0@0.5");
    // The number after "#" is the frame of the side: 32 for N and 48 for E, and 16 for the wall on
    // W.
    EXPECT_EQ(shownPaths(view.GetParts().arrows),
              (std::multiset<std::string>{"BAS_Default.arrow#32@0.5", "BAS_Default.arrow#48@0.5"}));
    EXPECT_EQ(shownPaths(view.GetParts().walls),
              std::multiset<std::string>{"BAS_Default.wall#16@0.5"});
    RunUntilPicturesLoaded();
    for (const auto& arrow : view.GetParts().arrows) {
        if (!arrow->GetNode().ActiveSelf()) continue;
        // A still picture has one frame, so the sprite on show is frame 0 of its own list,
        // whatever side it stands for.
        ASSERT_EQ(arrow->AnimatedSprite()->Frames().size(), 1u);
        EXPECT_EQ(arrow->SpriteRenderer()->Sprite(), arrow->AnimatedSprite()->Frames()[0]);
    }

    // On the board the same masks stand on frames of the whole sheets, ready to turn.
    view.SetArtScale(1);
    // Stand and masks are the ones already shown, yet the sprites must change from still pictures
    // to whole sheets, so this can't count as the same look again.
    view.SetBasement("BAS_Default", N | E, W, false, false);
    EXPECT_EQ(view.Basement()->ResourcePath(), "BAS_Default.base");
    EXPECT_EQ(shownPaths(view.GetParts().arrows),
              (std::multiset<std::string>{"BAS_Default.arrow", "BAS_Default.arrow"}));
    // Until the sheet comes the still frame stays on show.
    RunUntil([&] { return view.GetParts().arrows[0]->AnimatedSprite()->Frames().size() > 1; });
    RunUntilPicturesLoaded();
    for (const auto& arrow : view.GetParts().arrows) {
        if (!arrow->GetNode().ActiveSelf()) continue;
        brask::AnimatedSprite& animation = *arrow->AnimatedSprite();
        ASSERT_EQ(animation.Frames().size(), 64u);
        ASSERT_TRUE(animation.StartFrame.has_value());
        // With all 64 frames in, the start frame is an index into the sheet, unlike in the lobby's
        // look.
        EXPECT_EQ(arrow->SpriteRenderer()->Sprite(), animation.Frames()[*animation.StartFrame]);
    }
}

TEST_F(TokenViewTest, TheLobbysLookOfADesignRecordAndThePopupAndDisabledLooks) {
    LdbToken unit;
    unit.Id = "NRT_Viking";
    unit.Health = {2, 3};
    // At level 1 the 5 is N with E (1 + 4), and the 4 in the walls is E alone.
    unit.Arrows = {1, 5};
    unit.Walls = {0, 4};
    LdbToken spell;
    spell.Id = "FRS_Lightning";
    spell.Ability = Ability::Lightning;
    spell.Health = {2, 2};

    TokenView& view = Make();
    // The level counts from 0, so 1 picks the second entry of each array: health 3, arrows 5,
    // walls 4.
    view.SetupFromLdbToken(unit, 1);
    EXPECT_EQ(view.Image()->ResourcePath(), "NRT_Viking");
    EXPECT_EQ(view.Basement()->ResourcePath(), "BAS_Default.base#0");
    EXPECT_EQ(view.ResourcePath(), "BAS_Default");
    EXPECT_EQ(view.ArrowMask(), N | E);
    EXPECT_EQ(view.WallMask(), E);
    EXPECT_EQ(view.Health(), 3);
    // A level past the design record's arrays reads as nothing.
    view.SetupFromLdbToken(unit, 5);
    EXPECT_EQ(view.ArrowMask(), None);
    EXPECT_EQ(view.Health(), 0);

    TokenView& orb = Make();
    orb.SetupFromLdbToken(spell, 0);
    EXPECT_EQ(orb.Type(), TokenViewType::Spell);
    EXPECT_EQ(orb.ResourcePath(), "ORB_Default");
    // For a spell the record's Health entry is shown as mana.
    EXPECT_EQ(orb.Mana(), 2);

    // The stand and the picture move to one popup layer and the canvas to another; turning it off
    // has to bring back both normal layers.
    view.SetOnPopup(true);
    EXPECT_EQ(view.Basement()->SpriteRenderer()->SortingLayerName(), C::SortingLayer_TokenOnPopup);
    EXPECT_EQ(view.Image()->SpriteRenderer()->SortingLayerName(), C::SortingLayer_TokenOnPopup);
    EXPECT_EQ(view.UI()->SortingLayerName(), C::SortingLayer_TokenOnPopupUI);
    view.SetOnPopup(false);
    // With at most one wall to show, this fourth sprite is hidden, but its layer must be kept
    // right too for when it is needed.
    EXPECT_EQ(view.GetParts().walls[3]->SpriteRenderer()->SortingLayerName(),
              C::SortingLayer_Token);
    EXPECT_EQ(view.UI()->SortingLayerName(), C::SortingLayer_TokenUI);

    orb.SetManaDisabled(true);
    EXPECT_EQ(orb.Orb()->SpriteRenderer()->Material(), engine::Material::Disabled());
    EXPECT_EQ(orb.Image()->SpriteRenderer()->Material(), engine::Material::Disabled());
    orb.SetManaDisabled(false);
    EXPECT_EQ(orb.Orb()->SpriteRenderer()->Material(), engine::Material::Normal());
    // The level past the arrays left the view with no health, so hearts are made first to have
    // something to grey.
    view.SetHealth(2, false);
    view.SetManaDisabled(true);
    EXPECT_EQ(Hearts(view)[0]->GetComponent<engine::Image>()->Material(),
              engine::Material::Disabled());
    view.SetManaDisabled(false);
    // A heart is a UI image and goes back to no material at all, while the orb's sprite goes back
    // to Normal.
    EXPECT_EQ(Hearts(view)[0]->GetComponent<engine::Image>()->Material(), nullptr);
}
