/*
 * Sends the game server malformed or unknown requests and checks the answer or the log line.
 */
#include <gtest/gtest.h>

#include "engine/platform/LogCapture.h"
#include "protocol/packets/lobby/NotificationLookingForGame.h"
#include "tests/server/battle/GameServerFixture.h"
#include "tests/server/battle/HttpPlayer.h"

namespace {

class BadInputTest : public GameServerFixture {
protected:
    void SetUp() override { StartServer(); }
};

TEST_F(BadInputTest, AGameTypeOutsideItsValuesIsIncorrectInput) {
    HttpPlayer player(BaseUrl());
    for (const char* type : {"2", "-1", "2147483647"}) {
        SCOPED_TRACE(type);
        player.SendText("RequestFindGame", std::string(R"({"Type":)") + type + "}");
        EXPECT_EQ(player.Next<NotificationLookingForGame>().Status,
                  NotificationStatus::IncorrectInput);
    }
}

TEST_F(BadInputTest, AnUnknownRequestIsLoggedWithItsNameCut) {
    HttpPlayer player(BaseUrl());
    engine::LogCapture log;
    const std::string name = "Request\xc3\xa9" + std::string(4000, 'x');
    player.SendText(name, "{}");
    // Its answer shows that the unknown request before it has been handled.
    player.SendText("RequestFindGame", R"({"Type":9})");
    player.Next<NotificationLookingForGame>();
    const std::string shown =
        "unknown request Request??" + std::string(55, 'x') + "... (4009 bytes) of ";
    EXPECT_EQ(log.Count(shown), 1);
    // No line may hold the uncut name.
    EXPECT_EQ(log.Count(std::string(100, 'x')), 0);
}

}  // namespace
