/*
 * Runs the battle HUD on a real scene and frame loop and checks what its nodes show: player
 * panels, end screen, tooltip, mana orb, owner marks, options dialog and coin toss. Every fixture
 * lays out a board in its constructor, and a test then calls the HUD directly or clicks in it.
 * Animations move on as the test runs frames, 60 to a second, so the frame counts stand for
 * durations and an assertion placed before a RunFrames call reads the state the call itself left.
 * Panel 0 is the local player's and panel 1 the opponent's.
 */
#include "client/battle/view/PlayerUI.h"

#include <gtest/gtest.h>

#include <memory>

#include "brask/pooling/Pool.h"
#include "client/battle/view/AbilityTooltip.h"
#include "client/battle/view/EndGameUI.h"
#include "client/battle/view/FirstTurnVisualization.h"
#include "client/battle/view/Mana.h"
#include "client/battle/view/OwnerMark.h"
#include "client/ui/Localized.h"
#include "client/ui/LootSprite.h"
#include "client/ui/MessageView.h"
#include "client/ui/OwnerMarks.h"
#include "client/ui/SimpleLootData.h"
#include "engine/core/SceneManager.h"
#include "protocol/data/StringExtenstions.h"
#include "tests/client/battle/view/BattleHudFixture.h"

namespace {

class PlayerHudTest : public BattleHudFixture {
protected:
    // Two tiles nobody owns, no tokens and no allowed turns: these tests look at the HUD, not at
    // play.
    PlayerHudTest() { SetUpBoard({{{0, 0}, ""}, {{1, 0}, ""}}, {}, {}); }

    // The panels are told apart by position alone; a test that depends on a panel's player id sets
    // it first.
    PlayerUI& Mine() { return *hud->PlayersUI()[0]; }
    PlayerUI& Theirs() { return *hud->PlayersUI()[1]; }
    ::EndGameUI& End() { return *hud->EndGameUI(); }
    const ::EndGameUI::Parts& EndParts() { return End().GetParts(); }
};

TEST_F(PlayerHudTest, APanelShowsItsPlayersNameAndAvatarAndKeepsThemForAnUnknownId) {
    // Localization goes off before the id is set, so the label is compared with the plain player
    // name.
    Theirs().DisablePlayerNameLocalization();
    Theirs().SetPlayerId(Them);
    EXPECT_EQ(Theirs().ShownName(), "Them");
    auto* avatar = Theirs().GetNode().FindChild("Avatar")->GetComponent<LootSprite>();
    EXPECT_EQ(avatar->ResourcePath(), "AVA_Forest");

    // An unknown id is still stored, but the name and avatar of the last known player stay.
    // PlayerId() therefore does not tell whose name is on display.
    Theirs().SetPlayerId("nobody");
    EXPECT_EQ(Theirs().PlayerId(), "nobody");
    EXPECT_EQ(Theirs().ShownName(), "Them");
    EXPECT_EQ(avatar->ResourcePath(), "AVA_Forest");
}

TEST_F(PlayerHudTest, CountersShowTheirNumbers) {
    Mine().UpdateScoreUI(12);
    Mine().UpdateManaCountUI(3);
    EXPECT_EQ(Mine().ScoreText(), "12");
    EXPECT_EQ(Mine().ManaText(), "3");
}

TEST_F(PlayerHudTest, TheCrownsIndicatorGrowsOnceForTwoShowsAndAHiddenOneStaysHidden) {
    auto& indicator = *Mine().GetNode().FindChild("CrownsIndicator");
    const float scale = indicator.GetTransform().LocalScale().x;
    // A hide with no show before it must leave the scale alone; shrinking regardless would push it
    // below its resting size.
    Mine().SetCrownsIndicatorVisibility(false, false);
    Loop().RunFrames(60);
    EXPECT_FALSE(indicator.ActiveSelf());
    EXPECT_FLOAT_EQ(indicator.GetTransform().LocalScale().x, scale);

    // No frame runs between the two shows. If the second took its target from the already growing
    // or grown scale, the factor would be applied twice and the indicator would end too large.
    Mine().SetCrownsIndicatorVisibility(true, true);
    Mine().SetCrownsIndicatorVisibility(true, true);
    Loop().RunFrames(60);
    EXPECT_TRUE(indicator.ActiveSelf());
    EXPECT_NEAR(indicator.GetTransform().LocalScale().x, scale * PlayerUI::CrownIndicatorScale,
                1e-4f);
    Mine().SetCrownsIndicatorVisibility(false, true);
    Loop().RunFrames(60);
    EXPECT_FALSE(indicator.ActiveSelf());
    EXPECT_NEAR(indicator.GetTransform().LocalScale().x, scale, 1e-4f);
}

TEST_F(PlayerHudTest, TheBannerSlidesOutWhileThePlayerIsOnTurnAndBack) {
    auto& banner = *Mine().GetNode().FindChild("Banner")->GetComponent<engine::RectTransform>();
    const engine::Vector2 hidden = banner.AnchoredPosition();
    Mine().SetPlayerMoving(true);
    // Two frames more than a second. The exact comparison needs the slide to be over and to land
    // on its end value; only y changes, x stays as it was when hidden.
    Loop().RunFrames(62);
    EXPECT_EQ(banner.AnchoredPosition(), engine::Vector2(hidden.x, 0));
    Mine().SetPlayerMoving(false);
    Loop().RunFrames(62);
    EXPECT_EQ(banner.AnchoredPosition(), hidden);
}

TEST_F(PlayerHudTest, TheOutcomeShowsItsPictureAndHeader) {
    struct Case {
        GameEndReason reason;
        bool victory, draw, defeat;
        const char* header;
    };
    // One end screen is shown four times in a row, so each Show has to switch off the picture of
    // the outcome before it. Surrender shares picture and header with Defeat. No reward is filled
    // in, so all three reward blocks must stay off.
    for (const Case c : {Case{GameEndReason::Won, true, false, false, "Victory"},
                         Case{GameEndReason::Draw, false, true, false, "Draw"},
                         Case{GameEndReason::Defeat, false, false, true, "Defeat"},
                         Case{GameEndReason::Surrender, false, false, true, "Defeat"}}) {
        SCOPED_TRACE(c.header);
        GameEndedInfo info;
        info.PlayerId = Me;
        info.Reason = c.reason;
        End().Show(info);
        EXPECT_TRUE(End().Shown());
        EXPECT_EQ(EndParts().victoryImage->ActiveSelf(), c.victory);
        EXPECT_EQ(EndParts().drawImage->ActiveSelf(), c.draw);
        EXPECT_EQ(EndParts().defeatImage->ActiveSelf(), c.defeat);
        EXPECT_EQ(*EndParts().headerLabel->Key(), c.header);
        EXPECT_FALSE(EndParts().chestReward->ActiveSelf());
        EXPECT_FALSE(EndParts().goldReward->ActiveSelf());
        EXPECT_FALSE(EndParts().fameReward->ActiveSelf());
    }
}

TEST_F(PlayerHudTest, TheRewardsShowCoinsFameAndTheChestWon) {
    GameEndedInfo info;
    info.PlayerId = Me;
    info.Reason = GameEndReason::Defeat;
    // A loss counts as a fame reward too: the block is shown and the value keeps its minus sign.
    info.FameDelta = -12;
    info.CoinsAmount = 30;
    info.Chest.Id = "0f0e0d0c-0000-0000-0000-000000000001";
    info.Chest.ChestType = ChestType::Gold;
    End().Show(info);
    EXPECT_TRUE(EndParts().fameReward->ActiveSelf());
    EXPECT_EQ(EndParts().fameValue->GetText(), "-12");
    EXPECT_EQ(EndParts().goldValue->GetText(), "30");
    ASSERT_TRUE(EndParts().chestReward->ActiveSelf());
    // Index, picture and label key all follow from the one ChestType, so a change to the order of
    // chests shows up here.
    EXPECT_EQ(End().ChestIndex, 3);
    EXPECT_EQ(EndParts().chestImage->ResourcePath(), "art/battle/EndGame_Chest_Gold");
    EXPECT_EQ(*EndParts().chestType->Key(), "GoldChest");

    auto& group = *EndParts().canvasGroup;
    // No frame has run since Show, so the fade starts fully transparent. After 30 of 60 frames
    // alpha is about 0.5, with a tolerance of three frames; after 62 it has reached 1 exactly.
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    Loop().RunFrames(30);
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.05f) << "it fades in over a second";
    Loop().RunFrames(32);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
}

TEST_F(PlayerHudTest, TheTooltipDescribesTheAbilityAndRestartsItsSlideForAnotherToken) {
    AbilityTooltip& tooltip = *hud->Tooltip();
    tooltip.Show(nullptr, Ability::Lich);
    EXPECT_FALSE(tooltip.Visible()) << "nothing without loot data";

    auto data = std::make_shared<SimpleLootData>();
    data->NameKey = "BNY_Lich_name";
    tooltip.Show(data, Ability::Lich);
    EXPECT_TRUE(tooltip.Visible());
    EXPECT_EQ(tooltip.DescriptionKey(), "Lich_ability");
    auto& rect = *tooltip.GetComponent<engine::RectTransform>();
    // Eight frames leave the slide under way. The tooltip's y falls as it slides, so a y above the
    // midway value right after the second Show can only come from a restart.
    Loop().RunFrames(8);
    const float midway = rect.AnchoredPosition().y;
    tooltip.Show(data, Ability::Lightning);
    EXPECT_EQ(tooltip.DescriptionKey(), "Lightning_ability");
    EXPECT_GT(rect.AnchoredPosition().y, midway) << "the slide starts again from the top";
    EXPECT_FALSE(tooltip.GetNode().FindChild("UnitIcon")->ActiveSelf()) << "a spell";
    EXPECT_TRUE(tooltip.GetNode().FindChild("AbilityIcon")->ActiveSelf());
    // Visible() turns false by itself within these frames while alpha is still 1. It is Hide()
    // that takes alpha to 0, at once and without a frame, so Visible() does not tell whether the
    // tooltip is still opaque.
    Loop().RunFrames(30);
    EXPECT_FALSE(tooltip.Visible());
    EXPECT_FLOAT_EQ(tooltip.GetComponent<engine::CanvasGroup>()->Alpha(), 1);
    tooltip.Hide();
    EXPECT_FLOAT_EQ(tooltip.GetComponent<engine::CanvasGroup>()->Alpha(), 0);
}

TEST_F(PlayerHudTest, AnOpponentsManaOrbGrowsAndShrinksBackAsItReachesTheirCounter) {
    // The flight is aimed by player id and ends at this panel's counter, so the panel gets its id
    // first.
    Theirs().SetPlayerId(Them);
    // The orb is taken from the pool and goes back there switched off, not destroyed, which is why
    // its transform can still be read after the flight.
    engine::Node& orb = brask::Pool::Instantiate(hud->ManaPrefab());
    orb.SetParent(hud->FrontCanvas()->GetNode(), false);
    Mana& mana = *orb.GetComponent<Mana>();
    // Starting the routine already runs its first step: scale and start position are checked
    // before any frame.
    engine::RoutineHandle flight = mana.StartRoutine(mana.MoveToManaCounter(Them, -1, false));
    auto& rect = *orb.GetComponent<engine::RectTransform>();
    EXPECT_NEAR(orb.GetTransform().LocalScale().x, Mana::EnemyPlayerManaScaleMultiplier, 1e-4f);
    EXPECT_NEAR(rect.AnchoredPosition().x, Mana::DefaultStart.x, 1e-3f) << "from no tile";
    // Twelve frames, 0.2 seconds, bring the orb to the top of its rise, where it is largest.
    Loop().RunFrames(12);
    EXPECT_NEAR(orb.GetTransform().LocalScale().x, Mana::MoveUpScaleMultiplier, 1e-4f);
    EXPECT_NEAR(rect.AnchoredPosition().y, Mana::DefaultStart.y + Mana::MoveUpDelta, 1e-3f);
    const engine::Vector2 counter = Theirs().ManaPosition();
    // Stops on the very frame the orb is switched off; the cap of 60 frames makes a flight that
    // never ends fail instead of hang.
    for (int frame = 0; frame < 60 && orb.ActiveSelf(); ++frame)
        Loop().RunFrame();
    EXPECT_FALSE(orb.ActiveSelf()) << "back in the pool";
    EXPECT_FALSE(flight.IsRunning());
    // As it was on its last frame, at the counter.
    EXPECT_NEAR(orb.GetTransform().LocalScale().x, Mana::EnemyPlayerManaScaleMultiplier, 1e-4f);
    EXPECT_NEAR(rect.AnchoredPosition().x, counter.x, 1e-2f);
    EXPECT_NEAR(rect.AnchoredPosition().y, counter.y, 1e-2f);
}

}  // namespace

namespace {

class OwnerMarksTest : public BattleHudFixture {
protected:
    OwnerMarksTest() { SetUpBoard({{{-1, 0}, Me}, {{0, 0}, Them}, {{1, 0}, ""}}, {}, {}); }

    // A component without a mark gives a text of its own, so a missing OwnerMark cannot pass for
    // one that is switched off or has no owner, which shows an empty string.
    static std::string MarkOf(engine::Component& owner) {
        auto* mark = owner.GetComponent<OwnerMark>();
        return mark ? mark->Shown() : "<no mark>";
    }
};

TEST_F(OwnerMarksTest, OffByDefaultAndThenARingForMineAndADiamondForTheirs) {
    hud->PlayersUI()[0]->SetPlayerId(Me);
    hud->PlayersUI()[1]->SetPlayerId(Them);
    Loop().RunFrames(2);
    for (int tile = 0; tile < 3; ++tile)
        EXPECT_EQ(MarkOf(TileView(tile)), "") << tile;
    EXPECT_EQ(MarkOf(*hud->PlayersUI()[0]), "");

    // The switch is shared by all marks, on tiles and panels alike; frames run before the marks
    // are read so that they can follow it.
    OwnerMarks::SetOn(true);
    Loop().RunFrames(2);
    EXPECT_EQ(MarkOf(TileView(0)), OwnerMark::RingArt);
    EXPECT_EQ(MarkOf(TileView(1)), OwnerMark::DiamondArt);
    EXPECT_EQ(MarkOf(TileView(2)), "") << "nobody's tile";
    EXPECT_EQ(MarkOf(*hud->PlayersUI()[0]), OwnerMark::RingArt);
    EXPECT_EQ(MarkOf(*hud->PlayersUI()[1]), OwnerMark::DiamondArt);

    // A capture changes the mark with the owner.
    TileView(1).SetPlayerId(Me);
    Loop().RunFrame();
    EXPECT_EQ(MarkOf(TileView(1)), OwnerMark::RingArt);
    OwnerMarks::SetOn(false);
    Loop().RunFrame();
    EXPECT_EQ(MarkOf(TileView(1)), "");
}

TEST_F(OwnerMarksTest, TheOptionsDialogSwitchesTheMarks) {
    hud->OnOptionsClick();
    ASSERT_TRUE(RunUntil(AllPicturesLoaded));
    Loop().RunFrames(2);
    engine::Node* row = nullptr;
    // The dialog's place in the scene is not assumed: the roots are searched in order until one
    // holds the row.
    for (size_t i = 0; i < TestScene().RootCount() && !row; ++i)
        row = TestScene().Root(i)->FindInChildren("OwnerMarks");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Shows(*row, "OFF"));
    Click(*row->FindChild("Button"));
    EXPECT_TRUE(OwnerMarks::On());
    // One click changes both the live switch and the stored setting; the row's label is read a
    // frame later.
    EXPECT_EQ(storage.settings->GetInt(OwnerMarks::SettingKey, 0), 1);
    Loop().RunFrame();
    EXPECT_TRUE(Shows(*row, "ON"));
}

}  // namespace

namespace {

class SurrenderTest : public BattleHudFixture {
protected:
    SurrenderTest() {
        // Connected, because a surrender is observed as a request among the sent packets.
        Connect();
        SetUpBoard({{{0, 0}, ""}}, {}, {});
    }

    MessageView& OpenOptions() {
        hud->OnOptionsClick();
        Loop().RunFrames(2);
        return *engine::SceneManager::FindObjectOfType<MessageView>();
    }
    // Counts by request name, so other traffic does not disturb the result.
    size_t Surrenders() {
        size_t count = 0;
        for (const auto& packet : Sent())
            count += packet.request == "RequestSurrender" ? 1 : 0;
        return count;
    }
};

TEST_F(SurrenderTest, TheSurrenderButtonSendsOneSurrender) {
    MessageView& dialog = OpenOptions();
    // Guards the index below: the surrender button is taken as the dialog's only one.
    ASSERT_EQ(dialog.Buttons().size(), 1u);
    ASSERT_TRUE(RunUntil(AllPicturesLoaded));
    Click(dialog.Buttons()[0]->GetNode());
    EXPECT_EQ(Surrenders(), 1u);
}

TEST_F(SurrenderTest, ClosingTheOptionsSendsNothing) {
    MessageView& dialog = OpenOptions();
    ASSERT_TRUE(RunUntil(AllPicturesLoaded));
    Click(dialog.CloseButton()->GetNode());
    EXPECT_EQ(Surrenders(), 0u);
}

}  // namespace

namespace {

class FirstTurnTest : public BattleHudFixture {
protected:
    FirstTurnTest() {
        SetUpBoard({{{0, 0}, ""}}, {}, {});
        hud->PlayersUI()[0]->SetPlayerId(Me);
        hud->PlayersUI()[1]->SetPlayerId(Them);
        // EXPECT, since ASSERT returns from the function and cannot be used in a constructor.
        EXPECT_TRUE(RunUntil(AllPicturesLoaded));
    }
};

TEST_F(FirstTurnTest, TheCoinNamesWhoGoesFirstAndTheSecondPlayerGetsAPointAndAManaOrb) {
    // Both outcomes run on the same overlay. With Me first, mine is true and the second player is
    // panel 1; with Them first it is panel 0.
    for (const char* first : {Me, Them}) {
        SCOPED_TRACE(first);
        FirstTurnVisualization& overlay = *hud->FirstTurnVisualization();
        engine::Node& main = *overlay.GetNode().FindChild("Main");
        engine::RoutineHandle toss = overlay.StartRoutine(overlay.Visualize(first));
        EXPECT_TRUE(main.ActiveSelf());
        EXPECT_EQ(main.FindChild("OpponentName")->GetComponent<engine::Text>()->GetText(), "Them");
        const bool mine = std::string(first) == Me;
        // The message marks the point where the toss is decided; only then must the other side's
        // coin be gone.
        ASSERT_TRUE(RunUntil([&] {
            return main.FindChild(mine ? "PlayerMessage" : "OpponentMessage")->ActiveSelf();
        }));
        EXPECT_FALSE(main.FindChild(mine ? "OpponentCoin" : "PlayerCoin")->ActiveSelf());
        ASSERT_TRUE(RunUntil([&] { return !toss.IsRunning(); }));
        EXPECT_FALSE(main.ActiveSelf()) << "hidden once it is over";
        PlayerUI& second = *hud->PlayersUI()[mine ? 1 : 0];
        // The point is there as soon as the toss ends, but the mana counter waits for the orb,
        // which may still be flying.
        EXPECT_EQ(second.ScoreText(), "1");
        EXPECT_TRUE(RunUntil([&] { return second.ManaText() == "1"; })) << "the orb arrives";
        // Back to zero, so the next round starts with clean counters.
        second.UpdateScoreUI(0);
        second.UpdateManaCountUI(0);
    }
}

}  // namespace
