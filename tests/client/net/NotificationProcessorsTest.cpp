/*
 * Checks what the notification processors do to the shared DataBase and what they report to the
 * app flow. Rows() describes each processor by a sample notification, the statuses it accepts and
 * a test for its effect; two tests run the whole table, once over the listed statuses and once
 * without user data. The remaining tests look at single processors in detail. DataBase is global,
 * so state has to be reset between runs, or one run's effect would be mistaken for the next one's.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/data/DataBase.h"
#include "client/net/packets/game/NotificationStateChangedProcessor.h"
#include "client/net/packets/game/NotificationTimeoutCountdownProcessor.h"
#include "client/net/packets/game/NotificationUserGameChangedProcessor.h"
#include "client/net/packets/lobby/NotificationAvatarChangedProcessor.h"
#include "client/net/packets/lobby/NotificationChestOpenedProcessor.h"
#include "client/net/packets/lobby/NotificationChestsChangedProcessor.h"
#include "client/net/packets/lobby/NotificationDeckChangedProcessor.h"
#include "client/net/packets/lobby/NotificationGameSearchCancelledProcessor.h"
#include "client/net/packets/lobby/NotificationLookingForGameProcessor.h"
#include "client/net/packets/lobby/NotificationLootChangedProcessor.h"
#include "client/net/packets/lobby/NotificationMarketChangedProcessor.h"
#include "client/net/packets/lobby/NotificationNameChangedProcessor.h"
#include "client/net/packets/lobby/NotificationOnboardingChangedProcessor.h"
#include "client/net/packets/lobby/NotificationQuestChangedProcessor.h"
#include "client/net/packets/lobby/NotificationUserValuesChangeProcessor.h"
#include "protocol/data/StringExtenstions.h"
#include "tests/client/net/RecordingAppFlow.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/client/TestStorage.h"

namespace {

using ::testing::ElementsAre;
using Status = NotificationStatus;

// The table test tries only the statuses listed here, so a new status has to be added by hand to
// be covered.
constexpr Status AllStatuses[] = {
    Status::Ok,           Status::NotSupported,   Status::IncorrectInput, Status::NotFound,
    Status::InvalidState, Status::NotAcceptable,  Status::Declined,       Status::GameNotFound,
    Status::UserNotFound, Status::ConnectionError};

int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Numbered from zero, so an id tells its position: Ids(18) runs from t0 to t17, and Ids(0) is
// empty.
std::vector<std::string> Ids(int count) {
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back("t" + std::to_string(i));
    return ids;
}

class NotificationProcessorsTest : public EngineFixture {
protected:
    // Installs fresh user data for each test, because many processors write to it and User() needs
    // it.
    NotificationProcessorsTest() { DataBase::SetUdb(std::make_unique<Udb>("me")); }

    // Dereferences without a check, so it must not be called after SetUdb(nullptr).
    static Udb& User() { return *DataBase::Udb(); }

    TestStorage storage;
    RecordingAppFlow flow;
};

// One processor: feeds it a typical notification with the given status, and tells whether the
// notification had its effect.
struct Row {
    const char* name;
    // With these the effect must happen; any other status must leave no effect and be reported as
    // a fatal error.
    std::vector<Status> accepted;
    std::function<void(Status)> process;
    // Must be false on freshly reset state, otherwise the rejected statuses would seem to have
    // been applied. It looks at DataBase or at the recording, whichever the processor changes.
    std::function<bool(const RecordingAppFlow&)> applied;
    // True where processing without user data must throw instead of being carried out.
    bool needsUserData;
};

// Each sample carries a value that reset state does not have, such as the avatar "av-2", so that
// its effect can be seen. A new processor gets both table tests by adding a row here.
std::vector<Row> Rows() {
    return {
        {"AvatarChanged",
         {Status::Ok, Status::IncorrectInput},
         [](Status s) {
             NotificationAvatarChangedProcessor().Process({s, "av-2"});
         },
         [](const auto&) { return DataBase::Udb()->AvatarId() == "av-2"; },
         true},
        {"ChestOpened",
         {Status::Ok},
         [](Status s) {
             NotificationChestOpenedProcessor().Process({s, ChestType::Gold, {{}}, "c"});
         },
         [](const auto& flow) { return !flow.chestOpenings.empty(); },
         false},
        {"ChestsChanged",
         {Status::Ok},
         [](Status s) {
             // Sending the current time as the server's keeps the global clock correction at about
             // zero for the rows that follow.
             NotificationChestsChangedProcessor().Process({s, {Chest{}}, UnixNow()});
         },
         [](const auto&) { return DataBase::Udb()->Chests().size() == 1; },
         true},
        {"DeckChanged",
         {Status::Ok, Status::IncorrectInput},
         [](Status s) {
             NotificationDeckChangedProcessor().Process({s, 2, Ids(18)});
         },
         [](const auto&) { return DataBase::Udb()->ActiveDeck() == 2; },
         true},
        {"GameSearchCancelled",
         {Status::Ok},
         [](Status s) { NotificationGameSearchCancelledProcessor().Process({s}); },
         [](const auto& flow) { return flow.cleanRestarts == 1; },
         false},
        {"LookingForGame",
         {Status::Ok},
         [](Status s) {
             // The effect is compared with the whole list of waits, so reporting the wait twice
             // would fail as well.
             NotificationLookingForGameProcessor().Process({s, 40});
         },
         [](const auto& flow) { return flow.matchmakingWaits == std::vector<int32_t>{40}; },
         false},
        {"LootChanged",
         {Status::Ok},
         [](Status s) {
             NotificationLootChangedProcessor().Process({s, {UserToken{"t", 3, 1}}, {}});
         },
         [](const auto&) { return DataBase::Udb()->OwnedTokens().size() == 1; },
         true},
        {"MarketChanged",
         {Status::Ok},
         [](Status s) {
             NotificationMarketChangedProcessor().Process({s, 0, {LdbProduct{}}});
         },
         [](const auto&) { return DataBase::Udb()->SpecialProducts().size() == 1; },
         true},
        {"NameChanged",
         {Status::Ok, Status::IncorrectInput},
         [](Status s) {
             NotificationNameChangedProcessor().Process({s, "Ann"});
         },
         [](const auto&) { return DataBase::Udb()->DisplayName() == "Ann"; },
         true},
        {"OnboardingChanged",
         {Status::Ok},
         [](Status s) {
             NotificationOnboardingChangedProcessor().Process(
                 {s, OnboardingProgress::BattleTutorialCompleted});
         },
         [](const auto&) {
             return DataBase::Udb()->OnboardingProgress() ==
                    OnboardingProgress::BattleTutorialCompleted;
         },
         true},
        {"QuestChanged",
         {Status::Ok},
         [](Status s) {
             // Only the strike length of 5 is looked at here; the other fields have a test of
             // their own below.
             NotificationQuestChangedProcessor().Process(
                 {s, 2, 5, Rarity::Rare, 0, AdReason::QuestEssence, 0, 0});
         },
         [](const auto&) { return DataBase::Udb()->StrikeQuest().StrikeLength == 5; },
         true},
        {"UserValuesChanged",
         {Status::Ok},
         [](Status s) {
             // The numbers are coins, essence and fame. The row counts as applied only if the
             // coins are stored and a level-up is reported too.
             NotificationUserValuesChangeProcessor().Process({s, 10, 20, 30});
         },
         [](const auto& flow) { return DataBase::Udb()->Coins() == 10 && !flow.levelUps.empty(); },
         true},
        {"StateChanged",
         {Status::Ok},
         [](Status s) {
             // Even an empty state counts as one queued entry, which is why the table test clears
             // States before each run.
             NotificationStateChangedProcessor().Process({s, {}, {}});
         },
         [](const auto&) { return DataBase::Gdb().States.size() == 1; },
         false},
        {"TimeoutCountdown",
         {Status::Ok},
         [](Status s) {
             NotificationTimeoutCountdownProcessor().Process({s, "p", 5, 30, false, "g", 1});
         },
         [](const auto& flow) { return !flow.turnTimers.empty(); },
         false},
        {"UserGameChanged",
         {Status::Ok, Status::NotFound},
         [](Status s) {
             // NotFound stores the id it carries just as Ok does, so the game is cleared by the id
             // sent and not by the status.
             NotificationUserGameChangedProcessor().Process({s, "g-2"});
         },
         [](const auto&) { return DataBase::Udb()->GameId() == "g-2"; },
         true},
    };
}

TEST_F(NotificationProcessorsTest, EachProcessorAppliesExactlyTheStatusesItAccepts) {
    for (const Row& row : Rows()) {
        for (const Status status : AllStatuses) {
            SCOPED_TRACE(std::string(row.name) + " with " + ToString(status));
            // Without this reset the "av-2" stored by an accepted status would still be there when
            // a rejected one runs, and the row would look applied.
            DataBase::SetUdb(std::make_unique<Udb>("me"));
            DataBase::Gdb().States.clear();
            // A new recording for each run, since some rows expect an exact count, such as a
            // single clean restart.
            RecordingAppFlow recording;
            row.process(status);
            const bool accepted = std::ranges::find(row.accepted, status) != row.accepted.end();
            // Checks both directions: an accepted status must have its effect and a rejected one
            // must not.
            EXPECT_EQ(row.applied(recording), accepted);
            if (accepted) {
                EXPECT_TRUE(recording.fatalErrors.empty());
            } else {
                // Exactly one error is expected, and it must carry the rejected status itself.
                EXPECT_THAT(recording.fatalErrors, ElementsAre(status));
            }
        }
    }
}

TEST_F(NotificationProcessorsTest, UserDataNotificationsFailWhileThereIsNoUserData) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        // Repeated for each row so that no row depends on what an earlier one left behind.
        DataBase::SetUdb(nullptr);
        RecordingAppFlow recording;
        if (row.needsUserData) {
            // Ok is a status each row accepts, so the exception can only come from the missing
            // user data and not from a rejected status.
            EXPECT_THROW(row.process(Status::Ok), std::runtime_error);
        } else {
            EXPECT_NO_THROW(row.process(Status::Ok));
        }
        // The exception is the only signal; no fatal error may be reported along with it.
        EXPECT_TRUE(recording.fatalErrors.empty());
    }
}

TEST_F(NotificationProcessorsTest, DeckIdsAreSplitIntoThreeDecksOfSix) {
    struct Case {
        int ids;
        std::vector<size_t> sizes;
    };
    // Decks fill in order, six ids each. Ten ids give t0 to t5, then t6 to t9, then an empty deck;
    // of twenty, the last two are dropped.
    for (const Case& c :
         std::vector<Case>{{18, {6, 6, 6}}, {10, {6, 4, 0}}, {0, {0, 0, 0}}, {20, {6, 6, 6}}}) {
        SCOPED_TRACE(c.ids);
        NotificationDeckChangedProcessor().Process({Status::Ok, 1, Ids(c.ids)});
        const auto& decks = User().DeckTokenIds();
        EXPECT_EQ((std::vector<size_t>{decks[0].size(), decks[1].size(), decks[2].size()}),
                  c.sizes);
        // Sizes alone would not show a wrong order. With 20 ids, ending on t17 also proves that
        // the surplus is cut from the end.
        if (c.ids >= 18) {
            EXPECT_EQ(decks[1].front(), "t6");
            EXPECT_EQ(decks[2].back(), "t17");
        }
    }
    EXPECT_EQ(User().ActiveDeck(), 1);
}

TEST_F(NotificationProcessorsTest, NotFoundWithTheEmptyIdClearsTheCurrentGame) {
    // A game is set first, so that the check below sees it cleared and not merely never set.
    User().SetGameId("g-1");
    NotificationUserGameChangedProcessor().Process(
        {Status::NotFound, std::string(StringExtenstions::EmptyGuid)});
    EXPECT_TRUE(IsEmptyGuid(User().GameId()));
    EXPECT_TRUE(flow.fatalErrors.empty());
}

TEST_F(NotificationProcessorsTest, ChestsSetTheServerClockCorrection) {
    // The processor reads the clock somewhere between before and after, so the correction may fall
    // short of 3600 by the seconds that passed. If the clock ticks once in between, 3599 is still
    // accepted.
    const int64_t before = UnixNow();
    NotificationChestsChangedProcessor().Process({Status::Ok, {}, before + 3600});
    const int64_t after = UnixNow();
    EXPECT_GE(DataBase::TimeCorrection(), 3600 - (after - before));
    EXPECT_LE(DataBase::TimeCorrection(), 3600);
}

TEST_F(NotificationProcessorsTest, QuestTimesAreUnixSecondsAndTheRestIsCopied) {
    // The two times lie 600 seconds apart, so mixing up the strike time and the ad quest time
    // would be noticed.
    NotificationQuestChangedProcessor().Process(
        {Status::Ok, 2, 5, Rarity::Epic, 1'700'000'000, AdReason::QuestEssence, 15, 1'700'000'600});
    const StrikeQuest& strike = User().StrikeQuest();
    EXPECT_EQ(strike.CurrentStrike, 2);
    EXPECT_EQ(strike.StrikeLength, 5);
    EXPECT_EQ(strike.StrikeRarity, Rarity::Epic);
    EXPECT_EQ(std::chrono::system_clock::to_time_t(strike.StrikeTime), 1'700'000'000);
    EXPECT_EQ(User().AdQuest().Amount, 15);
    EXPECT_EQ(std::chrono::system_clock::to_time_t(User().AdQuest().QuestTime), 1'700'000'600);
}

TEST_F(NotificationProcessorsTest, EveryValuesNotificationReportsTheFameAsALevelUp) {
    NotificationUserValuesChangeProcessor().Process({Status::Ok, 1, 2, 300});
    // Identical to the first on purpose: the level-up is reported again although the fame has not
    // changed.
    NotificationUserValuesChangeProcessor().Process({Status::Ok, 1, 2, 300});
    EXPECT_THAT(flow.levelUps, ElementsAre(300, 300));
    EXPECT_EQ(User().Essence(), 2);
    EXPECT_EQ(User().Fame(), 300);
}

TEST_F(NotificationProcessorsTest, ACountdownReceivedBeforeTheBattleIsAppliedWhenItStarts) {
    NotificationTimeoutCountdownProcessor().Process({Status::Ok, "p-1", 12, 30, true, "g", 4});
    // Processing already starts a timer by itself; clearing it leaves only what Apply reports.
    flow.turnTimers.clear();
    // A rejected countdown must not replace the one kept for the start of the battle, so Apply
    // still has to report p-1.
    NotificationTimeoutCountdownProcessor().Process(
        {Status::InvalidState, "p-2", 1, 2, false, "g", 5});
    NotificationTimeoutCountdownProcessor::Apply();
    // ASSERT ends the test here if the list is empty, before the lines below index into it.
    ASSERT_EQ(flow.turnTimers.size(), 1u);
    EXPECT_EQ(flow.turnTimers[0].playerId, "p-1");
    EXPECT_EQ(flow.turnTimers[0].secondsRemaining, 12);
    EXPECT_EQ(flow.turnTimers[0].totalSeconds, 30);
    EXPECT_TRUE(flow.turnTimers[0].panic);
}

// Neither notification sets a status, so the test relies on the default being one the processor
// accepts.
TEST_F(NotificationProcessorsTest, StatesQueueUpWithTheirHistory) {
    NotificationStateChanged first;
    first.State.CurrentTurn = 3;
    first.TurnHistory.resize(2);
    NotificationStateChangedProcessor().Process(first);
    NotificationStateChanged second;
    second.State.CurrentTurn = 4;
    NotificationStateChangedProcessor().Process(second);
    // Both states must be kept in order of arrival; the later one does not replace the earlier one
    // or its history.
    ASSERT_EQ(DataBase::Gdb().States.size(), 2u);
    EXPECT_EQ(DataBase::Gdb().States[0].State.CurrentTurn, 3);
    EXPECT_EQ(DataBase::Gdb().States[0].TurnHistory.size(), 2u);
    EXPECT_EQ(DataBase::Gdb().States[1].State.CurrentTurn, 4);
}

}  // namespace
