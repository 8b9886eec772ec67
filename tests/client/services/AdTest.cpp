/*
 * Tests the advertising service from the request for a video to the answer its caller gets. A
 * rewarded video opens an overlay that counts down five seconds; watching to the end answers true,
 * closing it early or having no video answers false. Each outcome is also written to the event
 * log, which the tests read back. Frames stand for time and simulated clicks for the player, and
 * results collects the answers in order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/services/ads/AppodealAd.h"
#include "client/services/ads/DummyAd.h"
#include "client/services/ads/RewardedVideoOverlay.h"
#include "client/services/analytics/DevtodevAnalytics.h"
#include "client/services/analytics/EventLog.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/LogCapture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/client/services/DataHome.h"
#include "tests/engine/input/InputFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Accepted by the service, as the tests that show a video rely on; a key of 16 characters is
// refused below.
constexpr const char* AppKey = "0123456789abcdef0123456789ABCDEF0123456789abcdef";

// The advertising service on the desktop's SDK, reporting to the event log, on a screen of
// 200 × 200 pixels with a white background.
class AdTest : public InputFixture {
protected:
    // White makes the overlay's dimming measurable: what is left of 255 is the share of the game
    // that still shows through.
    AdTest() { camera->SetBackgroundColor({1, 1, 1, 1}); }

    // Null when no overlay is open, which the tests use to tell whether a video is showing.
    static RewardedVideoOverlay* Overlay() {
        engine::Node* node = engine::SceneManager::Find(RewardedVideoOverlay::ObjectName);
        return node ? node->GetComponent<RewardedVideoOverlay>() : nullptr;
    }
    // Only for use while the overlay is open, and with names that exist in it: neither pointer is
    // checked.
    static engine::Node& Part(const char* name) {
        return *Overlay()->GetNode().FindInChildren(name);
    }
    static engine::Rect RectOf(const char* name) {
        return WorldRect(*Part(name).GetComponent<engine::RectTransform>());
    }
    static engine::Vector2 CentreOf(const char* name) {
        const engine::Rect rect = RectOf(name);
        return {rect.x + rect.width / 2, rect.y + rect.height / 2};
    }
    static std::string Countdown() {
        return Part("Countdown").GetComponent<engine::Text>()->GetText();
    }
    // 60 frames a second, so 2.5 seconds are 150 frames.
    void Wait(double seconds) { Loop().RunFrames(static_cast<int>(seconds * 60)); }
    // Pixels from the bottom left, as the pointer counts them.
    engine::Color32 Pixel(float x, float y) {
        // Draws first, so the colour read belongs to the present state. Rows are read from the
        // top, so y = 2 becomes row 197 of the 200.
        renderer.RenderFrame();
        return renderer.ReadPixel(static_cast<int>(x), 199 - static_cast<int>(y));
    }

    // The callback writes to the fixture, so it stays usable when a service local to a test is
    // gone.
    AdFinished Record() {
        return [this](bool successfully) { results.push_back(successfully); };
    }
    void ShowVideo() {
        // Of the three flags only the middle one is set, the one for rewarded videos.
        ad.Initialize(false, true, false);
        ASSERT_TRUE(ad.RewardedAvailable());
        ad.ShowRewarded(Record(), "quest");
        Loop().RunFrame();
        ASSERT_NE(Overlay(), nullptr);
    }

    // The order of these members matters: the analytics write to this folder's log file, and the
    // service reports to the analytics.
    DataHome home;
    std::shared_ptr<DevtodevAnalytics> analytics =
        std::make_shared<DevtodevAnalytics>("", "", EventLog("analytics", home.EventLogFile()));
    AppodealAd ad{AppKey, analytics};
    std::vector<bool> results;
};

}  // namespace

TEST_F(AdTest, WithNoVideoReadyTheCallbackFailsAtOnce) {
    const struct {
        const char* what;
        const char* appKey;
        bool initialize;
        bool rewarded;
    } cases[] = {
        {"not initialised", AppKey, false, true},
        {"initialised without rewarded videos", AppKey, true, false},
        {"a malformed app key", "0123456789abcdef", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The log and the answers are emptied for each case; otherwise the events of earlier cases
        // would add up and the exact lists below would fail.
        std::filesystem::remove(home.EventLogFile());
        results.clear();
        AppodealAd other(c.appKey, analytics);
        if (c.initialize) other.Initialize(true, c.rewarded, true);
        EXPECT_FALSE(other.RewardedAvailable());
        other.ShowRewarded(Record(), "quest");
        // No frame runs after the request, so the refusal comes during the call and a caller need
        // not wait for it.
        EXPECT_THAT(results, ElementsAre(false));
        EXPECT_THAT(home.Events(), ElementsAre("analytics\tAdFailed\tType=quest"));
        EXPECT_EQ(Overlay(), nullptr);
    }
}

TEST_F(AdTest, AVideoWatchedToTheEndEarnsTheRewardOnce) {
    ShowVideo();
    EXPECT_FALSE(ad.RewardedAvailable()) << "the one video is showing";
    EXPECT_EQ(Countdown(), "5");
    // The countdown rounds up: with just under 2.5 of the 5 seconds left it shows 3, and with just
    // under 0.5 left it shows 1.
    Wait(2.5);
    EXPECT_EQ(Countdown(), "3");
    Wait(2);
    EXPECT_EQ(Countdown(), "1");
    // While the countdown still shows 1, nothing may have been answered.
    EXPECT_THAT(results, IsEmpty());

    // Takes the video past its five seconds. The reward comes at the end of the video, without
    // waiting for the player to close it.
    Wait(1);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(home.Events(), ElementsAre("analytics\tAdViewed\tType=quest"));
    EXPECT_FALSE(Part("Countdown").ActiveSelf());
    ASSERT_TRUE(Overlay()->Finished());

    // Closing the finished video reports nothing more.
    pointer.Click(CentreOf("Close"));
    Loop().RunFrame();
    // A finished video stays open until it is closed, and only then is the next one offered.
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(home.Events(), ElementsAre("analytics\tAdViewed\tType=quest"));
    EXPECT_TRUE(ad.RewardedAvailable()) << "the next video is ready";
}

TEST_F(AdTest, ClosingTheVideoBeforeTheEndForfeitsTheReward) {
    ShowVideo();
    Wait(2);
    pointer.Click(CentreOf("Close"));
    // The answer comes with the click; the overlay itself is gone a frame later.
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(home.Events(), ElementsAre("analytics\tAdFailed\tType=quest"));
    Loop().RunFrame();
    EXPECT_EQ(Overlay(), nullptr);
    // Two and five seconds exceed the video's length, so a countdown left running would have added
    // a true by now.
    Wait(5);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_TRUE(ad.RewardedAvailable());
}

TEST_F(AdTest, AClickOnTheAdIsReportedAndTheVideoPlaysOn) {
    ShowVideo();
    pointer.Click(CentreOf("Panel"));
    EXPECT_THAT(home.Events(), ElementsAre("analytics\tAdClicked\tType=quest"));
    EXPECT_THAT(results, IsEmpty());
    // Long enough for the whole video: the click neither stopped it nor cost the reward.
    Wait(6);
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(AdTest, TheOverlayDimsTheGameAndPlaysTheVideoAsAFillingBar) {
    EXPECT_EQ(Pixel(2, 2), White);
    ShowVideo();
    Wait(2.5);
    // 51 is a fifth of 255, so the overlay hides four fifths of the white. Two opposite corners
    // show that it covers the whole screen.
    EXPECT_TRUE(Near(Pixel(2, 2), {51, 51, 51}, 2));
    EXPECT_TRUE(Near(Pixel(197, 197), {51, 51, 51}, 2));
    const engine::Rect bar = RectOf("Video");
    const float middle = bar.y + bar.height / 2;
    const engine::Color32 gold{255, 211, 77};
    // After 2.5 of 5 seconds the bar is half full: a quarter of the way along is gold, three
    // quarters along is not. The wide tolerance of 40 in the second check demands a clearly
    // different colour there.
    EXPECT_TRUE(Near(Pixel(bar.x + bar.width / 4, middle), gold, 2));
    EXPECT_FALSE(Near(Pixel(bar.x + bar.width * 3 / 4, middle), gold, 40));
    EXPECT_FALSE(Near(Pixel(CentreOf("Panel").x, CentreOf("Panel").y), {51, 51, 51}, 20));
}

TEST_F(AdTest, TheOverlayKeepsThePointerAwayFromTheGame) {
    engine::Canvas& game = AddCanvas("Game");
    // The game's button fills the whole screen and would note each click that reached it in the
    // journal. One click lands on the dimmed border, the other on the panel, as both must hold the
    // pointer back.
    RecordedImage(game.GetNode(), "Game button", {200, 200});
    ShowVideo();
    pointer.Click({5, 5});
    pointer.Click(CentreOf("Panel"));
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(AdTest, ClosingTheAdvertisingTakesAShowingVideoAwayWithoutAnswer) {
    {
        AppodealAd other(AppKey, analytics);
        other.Initialize(false, true, false);
        other.ShowRewarded(Record(), "quest");
        // The overlay is there as soon as the video is requested; the end of this block then
        // destroys the service while the video is showing.
        ASSERT_NE(Overlay(), nullptr);
    }
    Loop().RunFrame();
    EXPECT_EQ(Overlay(), nullptr);
    // No answer is given, not even false, since whoever asked may be gone as well.
    EXPECT_THAT(results, IsEmpty());
    EXPECT_THAT(home.Events(), IsEmpty());
}

TEST_F(AdTest, TheDesktopHasNoBannersOrInterstitials) {
    // Everything is asked for, yet banners and interstitials stay unavailable.
    ad.Initialize(true, true, true);
    EXPECT_FALSE(ad.BannerAvailable());
    EXPECT_FALSE(ad.InterstitialAvailable());
    ad.ShowBanner(BannerPosition::Bottom, "lobby");
    ad.HideBanner();
    ad.ShowInterstitial(Record(), "battle end");
    // An interstitial that cannot be shown fails like a missing video, with an answer and an
    // event; the banner calls do nothing and log nothing.
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(home.Events(), ElementsAre("analytics\tAdFailed\tType=battle end"));
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(AdTest, DummyAdShowsNothingAndNeverAnswers) {
    DummyAd dummy;
    dummy.Initialize(false, true, false);
    EXPECT_FALSE(dummy.BannerAvailable());
    EXPECT_FALSE(dummy.RewardedAvailable());
    EXPECT_FALSE(dummy.InterstitialAvailable());
    dummy.ShowRewarded(Record(), "quest");
    // Longer than a real video, so a late answer would be seen. Code that waits for the callback
    // would wait for ever here.
    Wait(6);
    EXPECT_THAT(results, IsEmpty());
    // The remaining calls throw instead of being ignored, so callers must not make them on this
    // service.
    EXPECT_THROW(dummy.ShowBanner(BannerPosition::Top, "lobby"), std::logic_error);
    EXPECT_THROW(dummy.HideBanner(), std::logic_error);
    EXPECT_THROW(dummy.ShowInterstitial(Record(), "battle end"), std::logic_error);
    EXPECT_THAT(results, IsEmpty());
}
