/*
 * Checks the analytics services by the text they leave in the event log. One table pairs calls on
 * the IAnalytics interface with the line a service should write; it is run through a single
 * service, a nested fan-out and the social service, which should write nothing for it. The
 * fixture's DataHome points the user's data directory at a temporary folder while a test runs, and
 * results are read back through its Events(), which drops the time stamp, or as raw bytes where
 * the whole text matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/services/analytics/DevtodevAnalytics.h"
#include "client/services/analytics/EventLog.h"
#include "client/services/analytics/FacebookAnalytics.h"
#include "client/services/analytics/MultiAnalytics.h"
#include "client/services/analytics/StandardEvents.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/LogCapture.h"
#include "tests/client/services/DataHome.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/TemporaryDirectory.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

constexpr const char* AppId = "0f8e2c4a-1b3d-4a5c-9e7f-6d5c4b3a2918";
constexpr const char* AppSecret = "aB1bQ2vT1vZ6rB9wL1eR1kJ0cA6hV4dB";

struct OperationCase {
    const char* what;
    std::function<void(IAnalytics&)> call;
    // What one service writes for it, after its service name.
    std::string line;
};

// Built on the first call and shared from then on, so callers may hold references into it. The
// last case covers escaping: a tab, a line feed and a backslash come out as \t, \n and \\, two
// characters apiece, so a value cannot split a field or a line.
const std::vector<OperationCase>& Operations() {
    static const std::vector<OperationCase> cases{
        {"client id", [](IAnalytics& a) { a.SetClientId("player-7"); }, "SetUserId\tId=player-7"},
        {"tutorial", [](IAnalytics& a) { a.SendTutorialEvent(5); }, "TutorialStep\tStep=5"},
        {"negative tutorial phase", [](IAnalytics& a) { a.SendTutorialEvent(-2); },
         "TutorialStep\tStep=-2"},
        {"game started", [](IAnalytics& a) { a.SendGameStarted("g-1"); }, "GameStarted\tId=g-1"},
        {"game completed", [](IAnalytics& a) { a.SendGameCompleted("g-1", "Surrender"); },
         "GameEnded\tId=g-1\tReason=Surrender"},
        {"ad viewed", [](IAnalytics& a) { a.AdCompleted("quest"); }, "AdViewed\tType=quest"},
        {"ad failed", [](IAnalytics& a) { a.AdFailed("quest"); }, "AdFailed\tType=quest"},
        {"ad clicked", [](IAnalytics& a) { a.AdClicked("quest"); }, "AdClicked\tType=quest"},
        {"level up", [](IAnalytics& a) { a.SendLevelUp(1250); }, "LevelUp\tLevel=1250"},
        {"texts that would break the line",
         [](IAnalytics& a) { a.SendGameCompleted("a\tb", "c\nd\\e"); },
         "GameEnded\tId=a\\tb\tReason=c\\nd\\\\e"},
    };
    return cases;
}

// home is built anew for each test, so a test starts with an empty log and can expect exactly the
// lines it caused.
class AnalyticsTest : public EngineFixture {
protected:
    std::shared_ptr<DevtodevAnalytics> Service(const std::string& name) {
        return std::make_shared<DevtodevAnalytics>(AppId, AppSecret,
                                                   EventLog(name, home.EventLogFile()));
    }

    DataHome home;
};

}  // namespace

TEST_F(AnalyticsTest, EachEventIsOneLineWithTheEventsNameAndParameters) {
    for (const OperationCase& c : Operations()) {
        SCOPED_TRACE(c.what);
        // A folder per case keeps the file down to a single line, so the whole text can be
        // compared, including the closing line feed.
        const TemporaryDirectory directory;
        DevtodevAnalytics analytics(AppId, AppSecret,
                                    EventLog("analytics", directory.Path() / "log"));
        c.call(analytics);
        const std::string text = TemporaryDirectory::ReadBytes(directory.Path() / "log");
        // "{UTC time}\t" first: 2024-05-01T12:30:05.123Z.
        ASSERT_GT(text.size(), 25u);
        // In the sample the date fills positions 0 to 9, the T is at 10, and Z and the tab are at
        // 23 and 24, so the event proper starts at 25. The size check has to be an ASSERT, because
        // substr(25) would throw on a shorter text.
        EXPECT_EQ(text[10], 'T');
        EXPECT_EQ(text.substr(23, 2), "Z\t");
        EXPECT_EQ(text.substr(25), "analytics\t" + c.line + "\n");
    }
}

TEST_F(AnalyticsTest, MultiAnalyticsPassesEveryEventToEachMemberInTurn) {
    // Four members but three writers: the empty MultiAnalytics adds no line, and the nested one
    // hands the call down to its own member at its place in the order.
    MultiAnalytics analytics({Service("first"), std::make_shared<MultiAnalytics>(),
                              std::make_shared<MultiAnalytics>(
                                  std::vector<std::shared_ptr<IAnalytics>>{Service("nested")}),
                              Service("last")});
    for (const OperationCase& c : Operations()) {
        SCOPED_TRACE(c.what);
        const size_t before = home.Events().size();
        c.call(analytics);
        const std::vector<std::string> events = home.Events();
        ASSERT_EQ(events.size(), before + 3);
        // The parentheses matter: with braces, std::vector would deduce a vector holding the two
        // iterators instead of copying the range.
        EXPECT_THAT(std::vector(events.begin() + before, events.end()),
                    ElementsAre("first\t" + c.line, "nested\t" + c.line, "last\t" + c.line));
    }
}

TEST_F(AnalyticsTest, InitInitialisesTheServiceOnceWithItsIdAndNeverWritesTheSecret) {
    const auto analytics = Service("analytics");
    // Three rounds give three SetUserId lines but one Initialize, placed after the first of them.
    // So events are written even before Init, and repeating Init adds nothing.
    for (int start = 0; start < 3; ++start) {
        analytics->SetClientId("player-7");
        analytics->Init();
    }
    EXPECT_THAT(home.Events(), ElementsAre("analytics\tSetUserId\tId=player-7",
                                           std::string("analytics\tInitialize\tAppId=") + AppId,
                                           "analytics\tSetUserId\tId=player-7",
                                           "analytics\tSetUserId\tId=player-7"));
    EXPECT_EQ(TemporaryDirectory::ReadBytes(home.EventLogFile()).find(AppSecret),
              std::string::npos);
}

TEST_F(AnalyticsTest, MalformedProviderValuesLeaveTheServiceUninitialised) {
    // Each case spoils one value and leaves the other valid. The id without hyphens has a 1 in
    // their places and keeps its 36 characters, and the secret with a symbol keeps its 32, so a
    // length check alone would let both through.
    const struct {
        const char* what;
        std::string appId;
        std::string appSecret;
    } cases[] = {
        {"id too short", "0f8e2c4a-1b3d-4a5c-9e7f-6d5c4b3a291", AppSecret},
        {"id without hyphens", "0fcda123d918f84e2ef2537f4400d46785d0", AppSecret},
        {"id not hexadecimal", "0f8e2c4a-1b3d-4a5c-9e7f-6d5c4b3a291g", AppSecret},
        {"secret too long", AppId, std::string(AppSecret) + "x"},
        {"secret with a symbol", AppId, "aB5vN9xA7zV4uK6gB0yZ9nL7bN6dS4u-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::LogCapture log;
        DevtodevAnalytics analytics(c.appId, c.appSecret,
                                    EventLog("analytics", home.EventLogFile()));
        analytics.Init();
        EXPECT_EQ(log.Count("Analytics not initialised"), 1);
        EXPECT_TRUE(home.Events().empty());
    }
}

// The fame is sent unchanged as the level, and repeats are not filtered out: 40, 40, 95 makes
// three lines.
TEST_F(AnalyticsTest, EveryValueNotificationGivesALevelUpEvenWithTheSameFame) {
    const auto analytics = Service("analytics");
    for (int fame : {40, 40, 95})
        analytics->SendLevelUp(fame);
    EXPECT_THAT(home.Events(),
                ElementsAre("analytics\tLevelUp\tLevel=40", "analytics\tLevelUp\tLevel=40",
                            "analytics\tLevelUp\tLevel=95"));
}

TEST_F(AnalyticsTest, AnUnwritableLogLosesTheEventWithAWarning) {
    const engine::LogCapture log;
    // The folder named missing is not created, so the log cannot be opened; the event is dropped
    // and the call still returns normally.
    DevtodevAnalytics analytics(AppId, AppSecret,
                                EventLog("analytics", home.GameFolder() / "missing" / "log"));
    analytics.SendLevelUp(3);
    EXPECT_EQ(log.Count("Cannot write"), 1);
}

TEST_F(AnalyticsTest, TheSocialSdkLogsAnActivationAtCreationAndOnEveryReturnFromTheBackground) {
    const auto activations = [&] {
        const auto events = home.Events();
        return std::count(events.begin(), events.end(), "social\tAppActivated");
    };
    // May count none: an earlier test in the same process may already have caused the single
    // initialisation, and its line then went to that test's log.
    const auto initialisations = [&] {
        const auto events = home.Events();
        return std::count(events.begin(), events.end(), "social\tInitialize");
    };
    // Instance() creates the object on demand, with home already in place, so the first activation
    // lands in this test's log.
    FacebookAnalytics& analytics = FacebookAnalytics::Instance();
    EXPECT_EQ(engine::SceneManager::Find(FacebookAnalytics::ObjectName), &analytics.GetNode());
    EXPECT_EQ(&FacebookAnalytics::Instance(), &analytics);
    EXPECT_EQ(activations(), 1);
    // The SDK is initialised once per process, before its first activation.
    EXPECT_LE(initialisations(), 1);
    EXPECT_EQ(home.Events().back(), "social\tAppActivated");

    // Going into the background logs nothing and each return adds one line: 1 at creation plus 2
    // returns makes 3.
    analytics.OnApplicationPause(true);
    EXPECT_EQ(activations(), 1);
    analytics.OnApplicationPause(false);
    analytics.OnApplicationPause(true);
    analytics.OnApplicationPause(false);
    EXPECT_EQ(activations(), 3);
    EXPECT_LE(initialisations(), 1);

    // The game's events are not the social network's business; only the client id is kept.
    const size_t before = home.Events().size();
    // The table's first case sets the client id to player-7, which the last check finds again
    // although no line was written.
    for (const OperationCase& c : Operations())
        c.call(analytics);
    EXPECT_EQ(home.Events().size(), before);
    EXPECT_EQ(analytics.ClientId(), "player-7");
}

// These static calls need no service object and log under the service name engine, with the id
// written as Name.
TEST_F(AnalyticsTest, TheEnginesStandardEventsGoToTheEventLog) {
    StandardEvents::TutorialStart();
    StandardEvents::LevelStart("g-1");
    StandardEvents::LevelSkip("g-1");
    StandardEvents::LevelComplete("g-2");
    StandardEvents::TutorialComplete();
    EXPECT_THAT(home.Events(),
                ElementsAreArray({"engine\tTutorialStart", "engine\tLevelStart\tName=g-1",
                                  "engine\tLevelSkip\tName=g-1", "engine\tLevelComplete\tName=g-2",
                                  "engine\tTutorialComplete"}));
}
