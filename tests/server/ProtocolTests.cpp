/*
 * Checks the HTTP protocol from the client's side: registering and signing in at "auth" and
 * "register", then polls and requests at "packet". Two counters run in opposite directions. The
 * client's Last header acknowledges notifications, while the Last header of an answer names the
 * highest request id processed. Most tests use the short hold time, so that a poll with nothing to
 * deliver soon returns empty; those of ParkedPollTest hold polls for 60 s to see what else ends
 * them.
 */
#include <gtest/gtest.h>

#include <regex>
#include <thread>

#include "protocol/json/Json.h"
#include "protocol/records/AuthData.h"
#include "tests/server/ServerFixture.h"

namespace {

using namespace std::chrono_literals;

class ProtocolTest : public ServerFixture {
protected:
    void SetUp() override { StartServer(); }
};

TEST_F(ProtocolTest, FirstStartRegistersAndTheAnswerRidesTheSamePoll) {
    // Empty credentials belong to no account, which is how a client learns that it has to
    // register.
    EXPECT_EQ(HttpBatch::Post(Url("auth"), {}, Credentials("", "")).Status, 401);

    const Login login = Register();
    // The pattern of a random (version 4) UUID: the third group starts with 4 and the fourth with
    // 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(login.ClientId, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-"
                                                            "[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << login.ClientId;
    EXPECT_FALSE(login.Password.empty());
    EXPECT_TRUE(std::regex_match(login.Token, std::regex("[0-9a-f]{32}"))) << login.Token;

    // The echo comes back in the answer to the very request that caused it, so no second poll is
    // needed.
    const HttpBatch::Answer answer = Send(login, 0, 1, "RequestEcho", R"({"ApiVersion":15})");
    EXPECT_EQ(answer.Status, 200);
    EXPECT_EQ(answer.Header("Last"), "1");
    EXPECT_EQ(answer.Header("Notification"), "NotificationEcho");
    EXPECT_EQ(answer.Header("Id"), "1");
    EXPECT_EQ(answer.Body, R"({"ApiVersion":15})");

    // Last 1 acknowledges the echo, so nothing is left to send and the poll runs out its hold
    // time. The answer's own Last stays 1, as request 1 is still the latest processed.
    const HttpBatch::Answer idle = Poll(login, 1);
    EXPECT_EQ(idle.Status, 200);
    EXPECT_EQ(idle.Header("Last"), "1");
    EXPECT_EQ(idle.Header("Notification"), std::nullopt);
    EXPECT_EQ(idle.Body, "");

    const HttpBatch::Answer signIn =
        HttpBatch::Post(Url("auth"), {}, Credentials(login.ClientId, login.Password));
    ASSERT_EQ(signIn.Status, 200);
    AuthData auth;
    ASSERT_TRUE(Json<AuthData>::Read(signIn.Body, auth).Ok()) << signIn.Body;
    // Signing in issues a new token instead of handing out the current one again.
    EXPECT_NE(auth.Token, login.Token);
    EXPECT_EQ(Poll({login.ClientId, login.Password, auth.Token}, 1).Status, 200);
}

TEST_F(ProtocolTest, SignInFailuresHaveTheirOwnStatus) {
    const Login login = Register();
    // 403 means that the account exists but the password is wrong, 401 that there is no such
    // account, even with a password that is valid elsewhere, and 400 that the body is not the
    // expected JSON object.
    const struct {
        std::string Body;
        long Status;
    } cases[] = {
        {Credentials(login.ClientId, "wrong"), 403},
        {Credentials(login.ClientId, ""), 403},
        {Credentials("7d5e8c1a-0000-4000-8000-000000000000", login.Password), 401},
        {Credentials("", login.Password), 401},
        {"", 400},
        {"not json", 400},
        {R"({"ClientId":7,"Password":""})", 400},
        {R"(["ClientId"])", 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Body);
        EXPECT_EQ(HttpBatch::Post(Url("auth"), {}, c.Body).Status, c.Status);
    }
}

TEST_F(ProtocolTest, PacketsNeedAValidTokenOfTheirLoginAndNumericIds) {
    const Login login = Register();
    const Login other = Register();
    // A token that is unknown, missing or issued to another login gives 403. With a good token, a
    // missing or non-numeric Last gives 400, and so does an Id without a Request. The last row is
    // valid and shows that the headers themselves are accepted.
    const struct {
        std::vector<std::string> Headers;
        long Status;
    } cases[] = {
        {PacketHeaders({login.ClientId, "", "0123456789abcdef0123456789abcdef"}, 0), 403},
        {PacketHeaders({login.ClientId, "", other.Token}, 0), 403},
        {{"Client-Id: " + login.ClientId, "Last: 0"}, 403},
        {{"Token: " + login.Token, "Client-Id: " + login.ClientId}, 400},
        {{"Token: " + login.Token, "Client-Id: " + login.ClientId, "Last: x"}, 400},
        {{"Token: " + login.Token, "Client-Id: " + login.ClientId, "Last: 0", "Id: 1"}, 400},
        {PacketHeaders(login, 0, 1, "RequestEcho"), 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Headers));
        EXPECT_EQ(HttpBatch::Post(Url("packet"), c.Headers, "{}").Status, c.Status);
    }
    {
        // "Id: abc" cannot be built by PacketHeaders, which takes a number.
        std::vector<std::string> headers = PacketHeaders(login, 0);
        headers.insert(headers.end(), {"Id: abc", "Request: RequestEcho"});
        EXPECT_EQ(HttpBatch::Post(Url("packet"), headers, "{}").Status, 400);
    }
    // Only the valid row reached the service; the refused ones were stopped before it.
    EXPECT_EQ(Service().Calls("RequestEcho"), 1);
}

TEST_F(ProtocolTest, NotificationsComeInOrderOnePerAnswerUntilAcknowledged) {
    const Login login = Register();
    for (const char* body : {"{\"N\":1}", "{\"N\":2}", "{\"N\":3}"})
        Push(login, body);

    // Each poll's Last drops the notifications up to that id, and the answer carries the oldest
    // one left. Last 0 drops nothing, so id 1 comes twice; Last 1 drops it and brings id 2. After
    // Last 3 the queue is empty, and going back to 0 does not bring anything back.
    const struct {
        std::uint64_t Last;
        std::string Id;
        std::string Body;
    } polls[] = {
        {0, "1", "{\"N\":1}"},  // taken but not acknowledged yet: sent again
        {0, "1", "{\"N\":1}"}, {1, "2", "{\"N\":2}"},
        {2, "3", "{\"N\":3}"}, {3, "", ""},  // nothing left: empty after the hold time
        {0, "", ""},                         // an acknowledged notification is gone for good
    };
    for (const auto& poll : polls) {
        SCOPED_TRACE(poll.Last);
        const HttpBatch::Answer answer = Poll(login, poll.Last);
        EXPECT_EQ(answer.Status, 200);
        // This login has sent no request, so the processed id stays 0 whatever it acknowledges.
        EXPECT_EQ(answer.Header("Last"), "0");
        EXPECT_EQ(answer.Header("Id").value_or(""), poll.Id);
        EXPECT_EQ(answer.Header("Notification").has_value(), !poll.Id.empty());
        EXPECT_EQ(answer.Body, poll.Body);
    }
}

TEST_F(ProtocolTest, ALoginGetsOnlyItsOwnNotifications) {
    const Login mine = Register();
    const Login theirs = Register();
    Push(theirs, "{}");
    // Polled while the other login's notification is waiting, so a mix-up would show here as "{}".
    EXPECT_EQ(Poll(mine, 0).Body, "");
    EXPECT_EQ(Poll(theirs, 0).Body, "{}");
}

TEST_F(ProtocolTest, ARequestIdNotAboveTheLastProcessedIsDropped) {
    const Login login = Register();
    EXPECT_EQ(Send(login, 0, 1, "RequestEcho", "{\"N\":1}").Header("Id"), "1");

    // Calls counts the handler's runs, including the one for id 1 above. Resending 1 leaves it at
    // 1, and id 2 raises it to 2. A second 2 and a late 1 are confirmed with Last 2 but not run.
    // Id 5 runs although 3 and 4 were never sent: ids must rise but may skip.
    const struct {
        std::uint64_t Id;
        std::string Last;
        int Calls;
    } sends[] = {{1, "1", 1}, {2, "2", 2}, {2, "2", 2}, {1, "2", 2}, {5, "5", 3}};
    std::uint64_t lastNotification = 1;
    for (const auto& send : sends) {
        SCOPED_TRACE(send.Id);
        const HttpBatch::Answer answer =
            Send(login, lastNotification, send.Id, "RequestEcho", "{}");
        EXPECT_EQ(answer.Status, 200);
        EXPECT_EQ(answer.Header("Last"), send.Last);
        EXPECT_EQ(Service().Calls("RequestEcho"), send.Calls);
        // A dropped request makes no echo, so its answer has no Id and the last acknowledged id
        // stays.
        if (auto id = answer.Header("Id")) lastNotification = std::stoull(*id);
    }
    // Three runs made three notifications, so the dropped requests added none.
    EXPECT_EQ(lastNotification, 3u);
}

TEST_F(ProtocolTest, TokensExpire) {
    // SetUp has already started a server with the default lifetime, and settings are handed over
    // only at the start.
    StopServer();
    server::ServerSettings settings = FastSettings();
    settings.TokenLifetime = 300ms;
    StartServer(settings);

    const Login login = Register();
    EXPECT_EQ(Poll(login, 0).Status, 200);
    // Longer than the 300 ms lifetime by itself, whatever time the poll before it took.
    std::this_thread::sleep_for(400ms);
    EXPECT_EQ(Poll(login, 0).Status, 403);

    const HttpBatch::Answer signIn =
        HttpBatch::Post(Url("auth"), {}, Credentials(login.ClientId, login.Password));
    AuthData auth;
    ASSERT_TRUE(Json<AuthData>::Read(signIn.Body, auth).Ok()) << signIn.Body;
    // Only the token has expired; the account still signs in and gets one that works.
    EXPECT_EQ(Poll({login.ClientId, login.Password, auth.Token}, 0).Status, 200);
}

class ParkedPollTest : public ServerFixture {
protected:
    void SetUp() override {
        // Long enough that no answer below can come from the hold time running out.
        server::ServerSettings settings = FastSettings();
        settings.HoldTime = 60s;
        StartServer(settings);
    }
};

TEST_F(ParkedPollTest, ANewPollEndsTheParkedOneAndNothingQueuedIsLost) {
    const Login login = Register();
    HttpBatch batch;
    const std::size_t first = batch.Start(Url("packet"), PacketHeaders(login, 0), "");
    // Gives the first poll time to reach the server and park; otherwise the second could arrive
    // before it.
    batch.RunFor(300ms);
    ASSERT_FALSE(batch.Done(first));

    const std::size_t second = batch.Start(Url("packet"), PacketHeaders(login, 0), "");
    // The limit is far below the 60 s hold time, so only the second poll can have ended the first.
    // It ends as an idle poll does, with 200 and no body.
    ASSERT_TRUE(batch.RunUntilDone(first, 10s));
    EXPECT_EQ(batch.Result(first).Status, 200);
    EXPECT_EQ(batch.Result(first).Header("Last"), "0");
    EXPECT_EQ(batch.Result(first).Body, "");
    EXPECT_FALSE(batch.Done(second));

    // Pushed after the change of polls, so it has to reach the one still parked, not the one
    // already answered.
    Push(login, "{\"N\":1}");
    ASSERT_TRUE(batch.RunUntilDone(second, 10s));
    EXPECT_EQ(batch.Result(second).Header("Id"), "1");
    EXPECT_EQ(batch.Result(second).Body, "{\"N\":1}");
}

TEST_F(ParkedPollTest, StoppingTheServerEndsTheParkedPolls) {
    const Login login = Register();
    HttpBatch batch;
    const std::size_t poll = batch.Start(Url("packet"), PacketHeaders(login, 0), "");
    batch.RunFor(300ms);
    ASSERT_FALSE(batch.Done(poll));

    StopServer();
    ASSERT_TRUE(batch.RunUntilDone(poll, 10s));
    // The poll is cut off without an HTTP status, rather than answered with an empty 200 as when
    // its hold time runs out.
    EXPECT_EQ(batch.Result(poll).Status, 0);
}

}  // namespace
