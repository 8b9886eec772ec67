/*
 * Parks six hundred polls on a server with two threads, then checks that another client is still
 * answered and that each poll ends with the notification pushed to its own login.
 */
#include <gtest/gtest.h>

#include "tests/server/ServerFixture.h"

namespace {

using namespace std::chrono_literals;

class LoadTest : public ServerFixture {};

TEST_F(LoadTest, SixHundredPollsParkOnTwoThreadsAndTheServerKeepsAnswering) {
    constexpr std::size_t Polls = 600;
    server::ServerSettings settings = FastSettings();
    settings.HoldTime = 60s;
    // A poll that kept its thread while waiting would use up both, and the late client's request
    // would hang.
    settings.Threads = 2;
    // All from one address.
    settings.Registrations.Burst = Polls + 1;
    StartServer(settings);

    std::vector<Login> logins;
    for (std::size_t i = 0; i < Polls; ++i)
        logins.push_back(Register());
    HttpBatch batch;
    for (const Login& login : logins)
        batch.Start(Url("packet"), PacketHeaders(login, 0), "");
    batch.RunFor(1s);
    // Held for 60 s, a poll that ends within this second was refused or cut short.
    ASSERT_EQ(batch.Finished(), 0u);

    // Another client gets its answer at once while the polls stay parked.
    const Login late = Register();
    EXPECT_EQ(Send(late, 0, 1, "RequestEcho", "{}").Header("Notification"), "NotificationEcho");

    for (std::size_t i = 0; i < Polls; ++i)
        Push(logins[i], std::to_string(i));
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (batch.Finished() < Polls && std::chrono::steady_clock::now() < end)
        batch.RunFor(10ms);
    ASSERT_EQ(batch.Finished(), Polls);
    for (std::size_t i = 0; i < Polls; ++i) {
        EXPECT_EQ(batch.Result(i).Status, 200);
        // The body is the login's index, so swapped answers show.
        EXPECT_EQ(batch.Result(i).Body, std::to_string(i));
    }
}

}  // namespace
