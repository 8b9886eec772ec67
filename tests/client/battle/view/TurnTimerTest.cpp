/*
 * Follows a countdown notification from AppFlow through TimerSun to the gauges, the panic
 * countdown and the turn banner. AppFlow reaches the timer through a static hook, which the
 * fixture sets before each test and clears after it. The gauges start full and glide towards the
 * share of time left, a panic notification starts the countdown from five, and a countdown that
 * runs out plays the skipped banner. Most checks run the loop for a set time and read the parts of
 * the HUD.
 */
#include "client/battle/view/TimerSun.h"

#include <gtest/gtest.h>

#include "client/battle/logic/DigitalVestrikStateObserver.h"
#include "client/battle/view/EndTurnTimer.h"
#include "client/battle/view/TurnUI.h"
#include "client/net/IAppFlow.h"
#include "client/scenes/AppFlow.h"
#include "client/ui/Localized.h"
#include "tests/client/battle/view/BattleHudFixture.h"

namespace {

TEST(TimerSunTargetTest, TheGaugeHeadsForTheShareLeftTwoSecondsBeforeTheDeadline) {
    struct Row {
        float remaining;
        float total;
        float target;
    };
    // The target is (remaining - 2) / total kept between 0 and 1: 20 of 30 gives 18 / 30 = 0.6,
    // and 40 of 30 would pass 1 and is cut. A total of 0 gives 0, so it can't be left to the
    // division and the upper limit.
    for (const Row row : {Row{20, 30, 0.6f}, Row{32, 30, 1}, Row{40, 30, 1}, Row{2, 30, 0},
                          Row{1, 30, 0}, Row{-3, 30, 0}, Row{5, 0, 0}})
        EXPECT_FLOAT_EQ(TimerSun::TargetFraction(row.remaining, row.total), row.target)
            << row.remaining << " of " << row.total;
}

class TurnTimerTest : public BattleHudFixture {
protected:
    TurnTimerTest() {
        SetUpBoard({{{0, 0}, ""}}, {}, {});
        AppFlow::SetTurnTimer(&TimerSun::Sync);
    }
    // The hook is static and would outlive this fixture. It is cleared here, before the base class
    // takes down the HUD.
    ~TurnTimerTest() override { AppFlow::SetTurnTimer(nullptr); }

    ::TimerSun& Sun() { return *hud->TimerSun(); }
    ::EndTurnTimer& Countdown() { return *hud->EndTurnTimer(); }
    // The way the server's countdown notifications reach the timer.
    static void Notify(const char* player, int remaining, int total, bool panic) {
        // A new AppFlow for each call is enough, because the timer hook belongs to the class and
        // not to the object.
        AppFlow flow;
        flow.ApplyTurnTimer(player, remaining, total, panic);
    }
    // The half makes the cast round to the nearest frame; without it, a product a hair under 126
    // would run 125.
    void RunSeconds(float seconds) { Loop().RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
};

TEST_F(TurnTimerTest, TheLocalPlayersGaugeRefillsAndGlidesDownToTheShareLeft) {
    Notify(Me, 20, 30, false);
    Loop().RunFrames(2);
    // The target is already 0.6 here, so a value near 1 shows that the gauge starts full and
    // doesn't jump to its share.
    EXPECT_GT(Sun().PlayerFill(), 0.95f) << "it starts full";
    EXPECT_FLOAT_EQ(Sun().EnemyFill(), 0);
    RunSeconds(8);
    // 20 s less 8 s counted locally, less the 2 s margin, of 30 s; the spring trails a little.
    EXPECT_GT(Sun().PlayerFill(), 10 / 30.0f);
    EXPECT_LT(Sun().PlayerFill(), 10 / 30.0f + 0.1f);

    Notify(Them, 30, 30, false);
    Loop().RunFrames(2);
    EXPECT_FLOAT_EQ(Sun().PlayerFill(), 0);
    // The target is 28 / 30, about 0.93, so being above 0.95 means it has only begun to fall.
    EXPECT_GT(Sun().EnemyFill(), 0.95f) << "the opponent's turn starts full";
}

TEST_F(TurnTimerTest, TheSunSlidesInOnceAtTheStartAndOutForNoPlayer) {
    auto& sun = *Sun().GetComponent<engine::RectTransform>();
    RunSeconds(2.1f);
    // The sun is in place before any notification has come, and the one that follows must leave it
    // there.
    EXPECT_EQ(sun.AnchoredPosition(), TimerSun::SunVisiblePos);
    Notify(Me, 20, 30, false);
    RunSeconds(2.1f);
    EXPECT_EQ(sun.AnchoredPosition(), TimerSun::SunVisiblePos);
    Notify("00000000-0000-0000-0000-000000000000", 0, 30, false);
    RunSeconds(2.1f);
    EXPECT_EQ(sun.AnchoredPosition(), TimerSun::SunHiddenPos);
}

TEST_F(TurnTimerTest, PanicCountsDownFromFiveAndAgainOnEveryPanicNotification) {
    // The countdown starts at 5 although 8 seconds remain: the panic flag starts it, not the
    // remaining time.
    Notify(Me, 8, 30, true);
    Loop().RunFrame();
    EXPECT_TRUE(Countdown().Playing());
    EXPECT_EQ(Countdown().Shown(), "5");
    // Each number lasts one Duration, so after two of them 5 and 4 have gone and 3 is on show.
    RunSeconds(2 * EndTurnTimer::Duration + 0.1f);
    EXPECT_EQ(Countdown().Shown(), "3");
    EXPECT_FLOAT_EQ(Countdown().Alpha(), 1);

    Notify(Me, 5, 30, true);
    Loop().RunFrame();
    EXPECT_EQ(Countdown().Shown(), "5");

    Notify(Me, 5, 30, false);
    // Checked without running a frame: the countdown stops within the call.
    EXPECT_FALSE(Countdown().Playing());
    EXPECT_FLOAT_EQ(Countdown().Alpha(), 0);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(Countdown().Alpha(), 0) << "it stays hidden";
}

TEST_F(TurnTimerTest, ANonPanicNotificationDuringTheFadeInHidesTheCountdownForGood) {
    Notify(Me, 8, 30, true);
    // Stops in the middle of the fade-in. If that fade went on after the notification, the alpha
    // would rise again during the next two seconds.
    RunSeconds(0.5f);
    EXPECT_GT(Countdown().Alpha(), 0);
    Notify(Me, 8, 30, false);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(Countdown().Alpha(), 0);
}

TEST_F(TurnTimerTest, WhenTheCountdownPassesOneTheGreyTurnSkippedBannerPlays) {
    Notify(Me, 8, 30, true);
    // Five numbers at one Duration each, then 0.4 s into the banner.
    RunSeconds(5 * EndTurnTimer::Duration + 0.4f);
    ::TurnUI& banner = *hud->TurnUI();
    ASSERT_TRUE(banner.Label()->Key());
    EXPECT_EQ(*banner.Label()->Key(), "Turn_Skip");
    const engine::Color backdrop = banner.Backdrop()->Color();
    EXPECT_FLOAT_EQ(backdrop.r, TurnUI::_skipTurnColor.r);
    EXPECT_GT(backdrop.a, 0.5f);
    EXPECT_TRUE(Countdown().Playing()) << "it waits for the banner";
    // 0.4 + 1.3 = 1.7 s, past the banner's 1.2 s, so the countdown that waits for it can end.
    RunSeconds(1.3f);
    EXPECT_FALSE(Countdown().Playing());
}

TEST_F(TurnTimerTest, TheTurnBannerSaysWhoseTurnItIsInTheirColour) {
    struct Case {
        const char* player;
        bool skip;
        const char* key;
        engine::Color colour;
    };
    // In the last case the skip flag wins over the player: Them would give "Enemy_Turn" in the
    // alternative colour.
    for (const Case c : {Case{Me, false, "Your_Turn", UIHolder::ColorPrimary.ToColor()},
                         Case{Them, false, "Enemy_Turn", UIHolder::ColorAlternative.ToColor()},
                         Case{Them, true, "Turn_Skip", TurnUI::_skipTurnColor}}) {
        SCOPED_TRACE(c.key);
        ::TurnUI& banner = *hud->TurnUI();
        engine::RoutineHandle shown = banner.StartRoutine(banner.Show(c.player, c.skip));
        // The banner is still up after 0.7 s, and the 0.6 s that follow make 1.3, just past its
        // end.
        RunSeconds(0.7f);
        EXPECT_EQ(*banner.Label()->Key(), c.key);
        EXPECT_FLOAT_EQ(banner.Backdrop()->Color().g, c.colour.g);
        EXPECT_TRUE(shown.IsRunning());
        RunSeconds(0.6f);
        EXPECT_FALSE(shown.IsRunning()) << "1.2 s in all";
        EXPECT_FLOAT_EQ(banner.Backdrop()->Color().a, 0);
    }
}

TEST_F(TurnTimerTest, ANewBannerTakesOverFromOneStillShowing) {
    ::TurnUI& banner = *hud->TurnUI();
    engine::RoutineHandle mine = banner.StartRoutine(banner.Show(Me, false));
    RunSeconds(0.5f);
    engine::RoutineHandle skipped = banner.StartRoutine(banner.Show(Them, true));
    RunSeconds(0.1f);
    EXPECT_FALSE(mine.IsRunning()) << "the first stops";
    // 1.2 s after the first banner began and 0.7 s after the second. If the first were still
    // running it would be closing now, so full alpha and scale show that the second has the
    // backdrop to itself.
    RunSeconds(0.6f);
    EXPECT_EQ(*banner.Label()->Key(), "Turn_Skip");
    EXPECT_FLOAT_EQ(banner.Backdrop()->Color().r, TurnUI::_skipTurnColor.r);
    EXPECT_FLOAT_EQ(banner.Backdrop()->Color().a, 1);
    EXPECT_NEAR(banner.Backdrop()->GetTransform().LocalScale().x, 1, 1e-4f);
    RunSeconds(0.6f);
    EXPECT_FALSE(skipped.IsRunning());
}

TEST_F(TurnTimerTest, DuringHistoryPlaybackBothGaugesAreEmptyAndAfterItTheTurnsGaugeRefills) {
    Notify(Them, 20, 30, false);
    RunSeconds(3);
    // Noted as already below 0.9, so a value above 0.95 after the playback must come from a refill
    // and not from the old level.
    const float before = Sun().EnemyFill();
    EXPECT_LT(before, 0.9f);
    // The turn passes to the opponent: its banner holds the playback for 1.2 s.
    HistoryItem item;
    item.T = "TurnChanged";
    item.D.PlayerId = Them;
    item.D.TurnNumber = 3;
    engine::RoutineHandle playback = game->StartRoutine(
        DigitalVestrikStateObserver::ShowTurnHistory(game->CurrentState(), {item}));
    // Ten frames are well inside the banner's 1.2 s, so the playback is surely still going when
    // the gauges are read.
    Loop().RunFrames(10);
    ASSERT_TRUE(DigitalVestrikStateObserver::ShowingTurnHistory());
    EXPECT_FLOAT_EQ(Sun().PlayerFill(), 0);
    EXPECT_FLOAT_EQ(Sun().EnemyFill(), 0);
    ASSERT_TRUE(RunUntil([&] { return !playback.IsRunning(); }));
    Loop().RunFrames(2);
    EXPECT_GT(Sun().EnemyFill(), 0.95f) << "it restarts full and glides down again";
    RunSeconds(4);
    EXPECT_LT(Sun().EnemyFill(), 0.9f);
}

// Without a battle, a countdown notification changes nothing.
class NoBattleTimerTest : public DialogFixture {};

TEST_F(NoBattleTimerTest, ANotificationWithoutABattleChangesNothing) {
    AppFlow flow;
    flow.ApplyTurnTimer("someone", 3, 30, true);
    // Sync is also called directly, so the case without a battle is met even when no hook passes
    // the notification on.
    TimerSun::Sync("someone", 3, 30, true);
    Loop().RunFrames(2);
    SUCCEED();
}

}  // namespace
