/*
 * Starts the server with the tutorial setting off and then on, asks for a new user's status and
 * checks the onboarding progress and chests that come back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "protocol/data/StringExtenstions.h"
#include "protocol/packets/lobby/NotificationChestsChanged.h"
#include "protocol/packets/lobby/NotificationOnboardingChanged.h"
#include "protocol/packets/lobby/RequestUserStatus.h"
#include "tests/server/battle/BattleFixture.h"

namespace {

class GameServiceTest : public BattleFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(GameServiceTest, NewUsersStartWithTheTutorialCompletedOnlyWhenSetSo) {
    server::GameSettings settings = FastSettings();
    settings.TutorialCompleted = GetParam();
    Start(settings);

    Send("alice", RequestUserStatus{});
    EXPECT_EQ(
        Next<NotificationOnboardingChanged>("alice").OnboardingProgress,
        GetParam() ? OnboardingProgress::BattleTutorialCompleted : OnboardingProgress::NewUser);
    // A slot without a chest carries the empty id, so a new user owns no chest, whichever way the
    // setting stands.
    const auto chests = Next<NotificationChestsChanged>("alice").Chests;
    EXPECT_TRUE(std::all_of(chests.begin(), chests.end(),
                            [](const Chest& chest) { return IsEmptyGuid(chest.Id); }));
}

// Bool() runs the test twice, with GetParam() false and then true.
INSTANTIATE_TEST_SUITE_P(Setting, GameServiceTest, ::testing::Bool());

}  // namespace
