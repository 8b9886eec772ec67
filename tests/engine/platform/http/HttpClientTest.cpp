/*
 * Runs HttpClient against a scripted server on the local machine and checks answers, failure
 * classes, limits and cancellation. Post starts a request and hands back a shared HttpRequest;
 * polling the client, or awaiting the request in a routine, brings the result in. Server handlers
 * run on other threads, so data they share with a test is guarded by a mutex and declared before
 * the server, which is destroyed first. Waits use real time, with reply delays chosen to leave
 * room between the events a test tells apart.
 */
#include "engine/platform/http/HttpClient.h"

#include <curl/curl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/LoopWaker.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/RealTimeFrames.h"
#include "tests/support/ScriptedHttpServer.h"

namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;
using engine::HttpClient;
using engine::HttpFailure;
using engine::HttpRequest;
using Action = ScriptedHttpServer::Action;
using Reply = ScriptedHttpServer::Reply;
using ::testing::HasSubstr;

// Polls the client until the request is done, for ten seconds of real time at most.
void WaitFor(HttpClient& client, const HttpRequest& request) {
    // A request that never finishes ends the wait here without an error, so callers must check the
    // outcome themselves.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!request.IsDone() && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
}

// Keeps polling for the full duration whatever happens to the requests, which gives late events
// the chance to show up.
void PollFor(HttpClient& client, std::chrono::milliseconds duration) {
    const auto deadline = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
}

std::string EveryByteValue(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i % 256);
    return bytes;
}

// Answers after `delay`, with the request's target as the body.
ScriptedHttpServer::Handler EchoTargetAfter(std::chrono::milliseconds delay) {
    // The delay is captured by value because the handler outlives this call.
    return [delay](const ScriptedHttpServer::Request& request) {
        return Reply{200, {}, request.target, delay};
    };
}

TEST(HttpClientTest, PostCarriesHeadersBothWaysAndABinaryBody) {
    std::mutex mutex;
    ScriptedHttpServer::Request received;
    ScriptedHttpServer server([&](const ScriptedHttpServer::Request& request) {
        std::lock_guard lock(mutex);
        received = request;
        return Reply{200, {{"Last", "7"}, {"Notification", "NotificationVersion"}}, request.body};
    });
    HttpClient client;
    // Over a megabyte, where libcurl would otherwise wait for a "100 Continue" first.
    const std::string body = EveryByteValue(1024 * 1024 + 1000);

    const auto request =
        client.Post(server.BaseUrl() + "/packet",
                    {{"Token", "t0ken"}, {"Client-Id", "42"}, {"Request", ""}}, body, 5);
    WaitFor(client, *request);

    ASSERT_EQ(request->Failure(), HttpFailure::None) << request->ErrorText();
    EXPECT_EQ(request->ErrorText(), "");
    EXPECT_EQ(request->Status(), 200);
    // Header names are matched without regard to case.
    EXPECT_EQ(request->Header("last"), "7"sv);
    EXPECT_EQ(request->Header("NOTIFICATION"), "NotificationVersion"sv);
    // A header that was not sent gives nullopt, unlike one sent with an empty value.
    EXPECT_EQ(request->Header("Id"), std::nullopt);
    // Compared inside EXPECT_TRUE so that a mismatch does not print two bodies of a megabyte each.
    // Taking the body leaves the request's own one empty.
    EXPECT_TRUE(request->TakeBody() == body);
    EXPECT_TRUE(request->Body().empty());

    std::lock_guard lock(mutex);
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.target, "/packet");
    EXPECT_EQ(received.headers.Find("token"), "t0ken"sv);
    EXPECT_EQ(received.headers.Find("Client-Id"), "42"sv);
    // libcurl drops a header given as a bare "Name:", so an empty value needs its own handling to
    // get through.
    EXPECT_EQ(received.headers.Find("Request"), ""sv);
    EXPECT_EQ(received.headers.Find("Expect"), std::nullopt);
    EXPECT_TRUE(received.body == body);
}

// The request goes out without a poll, and its answer ends the main loop's wait between frames
// long before that wait's time is up; the next poll has it.
TEST(HttpClientTest, ARequestGoesOutAtOnceAndItsAnswerWakesTheLoop) {
    std::mutex mutex;
    std::condition_variable arrived;
    bool received = false;
    ScriptedHttpServer server([&](const ScriptedHttpServer::Request&) {
        {
            std::lock_guard lock(mutex);
            received = true;
        }
        arrived.notify_all();
        return Reply{200, {}, "answer", 200ms};
    });
    HttpClient client;
    // Uses up any wake-up left from before, so that the wait below can only be ended by this
    // request.
    engine::LoopWaker::Wait(0);
    const auto request = client.Post(server.BaseUrl() + "/packet", {}, "", 30);
    {
        std::unique_lock lock(mutex);
        // The client has not been polled yet, so the arrival shows that sending does not depend on
        // it.
        EXPECT_TRUE(arrived.wait_for(lock, 10s, [&] { return received; }));
    }
    // The reply is held back for 200 ms, which leaves time for this check.
    EXPECT_FALSE(request->IsDone());

    const auto start = std::chrono::steady_clock::now();
    // True means woken early rather than timed out. The bound of 4 seconds below stays clear of
    // the full 5.
    EXPECT_TRUE(engine::LoopWaker::Wait(5));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
    // keepWaiting is what a routine calls on each frame; here it stands in for the next poll if
    // the request is not done yet.
    EXPECT_TRUE(request->IsDone() || !request->keepWaiting());
    EXPECT_EQ(request->Body(), "answer");
}

TEST(HttpClientTest, AnErrorStatusIsAResponseNotAFailure) {
    ScriptedHttpServer server([](const ScriptedHttpServer::Request&) {
        return Reply{403, {}, "denied"};
    });
    HttpClient client;
    const auto request = client.Post(server.BaseUrl() + "/packet", {}, "", 5);
    WaitFor(client, *request);
    // Failure describes the transfer only, so a caller has to look at Status to notice a 403.
    EXPECT_EQ(request->Failure(), HttpFailure::None);
    EXPECT_EQ(request->Status(), 403);
    EXPECT_EQ(request->Body(), "denied");
}

TEST(HttpClientTest, KeepsTheConnectionOpenBetweenRequests) {
    std::mutex mutex;
    std::vector<int> connections;
    ScriptedHttpServer server([&](const ScriptedHttpServer::Request& request) {
        std::lock_guard lock(mutex);
        connections.push_back(request.connection);
        return Reply{};
    });
    HttpClient client;
    for (int i = 0; i < 3; ++i) {
        const auto request = client.Post(server.BaseUrl() + "/packet", {}, "", 5);
        // Each request finishes before the next starts; overlapping ones could need a second
        // connection.
        WaitFor(client, *request);
        ASSERT_EQ(request->Failure(), HttpFailure::None) << request->ErrorText();
    }
    std::lock_guard lock(mutex);
    // Three ones mean that all the requests came in over the server's first connection.
    EXPECT_EQ(connections, (std::vector{1, 1, 1}));
}

TEST(HttpClientTest, TwoRequestsAreInFlightAtOnce) {
    ScriptedHttpServer server([](const ScriptedHttpServer::Request& request) {
        return Reply{200, {}, request.target, request.target == "/slow" ? 300ms : 0ms};
    });
    HttpClient client;
    const auto slow = client.Post(server.BaseUrl() + "/slow", {}, "", 5);
    const auto fast = client.Post(server.BaseUrl() + "/fast", {}, "", 5);

    WaitFor(client, *fast);
    EXPECT_EQ(fast->Body(), "/fast");
    // A client that sent one request at a time would have finished the slow one first.
    EXPECT_FALSE(slow->IsDone());
    WaitFor(client, *slow);
    EXPECT_EQ(slow->Failure(), HttpFailure::None);
    EXPECT_EQ(slow->Body(), "/slow");
}

TEST(HttpClientTest, FailuresAreClassed) {
    ScriptedHttpServer server([](const ScriptedHttpServer::Request& request) {
        if (request.target == "/hang") return Reply{.action = Action::Hang};
        if (request.target == "/close") return Reply{.action = Action::Close};
        // Closes after the headers have announced a body of 3 bytes, hence "3 bytes remaining" in
        // the expected text.
        return Reply{.body = "abc", .action = Action::CloseAfterHeaders};
    });
    // The temporary server is gone at the end of this statement, which leaves a port number that
    // nothing listens on.
    const uint16_t closedPort = ScriptedHttpServer(EchoTargetAfter(0ms)).Port();
    struct Case {
        std::string url;
        double timeout;
        HttpFailure failure;
        std::string text;
    };
    const std::vector<Case> cases{
        {server.BaseUrl() + "/hang", 0.2, HttpFailure::TimedOut, "Request timeout"},
        {server.BaseUrl() + "/close", 5, HttpFailure::NoData, "Received no data in response"},
        {server.BaseUrl() + "/cut", 5, HttpFailure::NetworkError, "3 bytes remaining"},
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/packet", 5, HttpFailure::NetworkError,
         curl_easy_strerror(CURLE_COULDNT_CONNECT)},
    };
    HttpClient client;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const auto request = client.Post(c.url, {}, "body", c.timeout);
        WaitFor(client, *request);
        ASSERT_TRUE(request->IsDone());
        EXPECT_EQ(request->Failure(), c.failure);
        EXPECT_THAT(request->ErrorText(), HasSubstr(c.text));
        // A failed request shows no status or body, even for "/cut", where headers had already
        // arrived.
        EXPECT_EQ(request->Status(), 0);
        EXPECT_EQ(request->Body(), "");
    }
}

TEST(HttpClientTest, ABodyOverTheLimitIsRefused) {
    ScriptedHttpServer server([](const ScriptedHttpServer::Request& request) {
        // The limit itself is still accepted: 8 * 1024 * 1024 = 8388608 bytes pass, and one more
        // fails with nothing kept of the body.
        const std::size_t extra = request.target == "/over" ? 1 : 0;
        return Reply{200, {}, std::string(HttpClient::MaxBodySize + extra, 'x')};
    });
    HttpClient client;

    const auto atLimit = client.Post(server.BaseUrl() + "/at", {}, "", 10);
    WaitFor(client, *atLimit);
    EXPECT_EQ(atLimit->Failure(), HttpFailure::None) << atLimit->ErrorText();
    EXPECT_EQ(atLimit->Body().size(), HttpClient::MaxBodySize);

    const auto over = client.Post(server.BaseUrl() + "/over", {}, "", 10);
    WaitFor(client, *over);
    EXPECT_EQ(over->Failure(), HttpFailure::NetworkError);
    EXPECT_THAT(over->ErrorText(), HasSubstr("larger than 8388608 bytes"));
    EXPECT_EQ(over->Body(), "");
}

TEST(HttpClientTest, OnlyHttpsOrLoopbackUrlsAreAllowed) {
    struct Case {
        const char* url;
        bool allowed;
        bool loopback;
    };
    const Case cases[] = {
        {"https://game.example.com/api", true, false},
        {"HTTPS://game.example.com", true, false},
        {"https://127.0.0.1:8443/", true, true},
        {"http://127.0.0.1:8080/packet", true, true},
        {"http://127.200.3.4/", true, true},
        {"http://localhost:5000", true, true},
        {"http://LocalHost/", true, true},
        {"http://[::1]:8080/", true, true},
        {"http://game.example.com/api", false, false},
        {"http://128.0.0.1/", false, false},
        {"http://[::2]/", false, false},
        {"http://127.0.0.1.example.com/", false, false},
        {"http://localhost.example.com/", false, false},
        {"http://127.0.0.1@game.example.com/", false, false},
        {"ftp://127.0.0.1/", false, true},
        {"game.example.com", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HttpClient::IsAllowedUrl(c.url), c.allowed) << c.url;
        EXPECT_EQ(HttpClient::IsLoopbackUrl(c.url), c.loopback) << c.url;
    }
}

TEST(HttpClientTest, ARefusedUrlFailsAtOnceAsANetworkError) {
    HttpClient client;
    const auto request = client.Post("http://game.example.com/packet", {}, "secret", 5);
    // Done without a single poll, so callers can meet a finished request straight from Post.
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Failure(), HttpFailure::NetworkError);
    EXPECT_EQ(request->ErrorText(), HttpClient::RefusedUrlText);
}

// A server that answers every request after 300 ms.
class HttpClientAbortTest : public ::testing::Test {
protected:
    // Polls for 20 ms of the server's 300, so the request is returned while it is still in flight.
    std::shared_ptr<HttpRequest> PostSlow() {
        auto request = client->Post(server.BaseUrl() + "/slow", {}, "", 5);
        PollFor(*client, 20ms);
        EXPECT_FALSE(request->IsDone());
        return request;
    }

    static void ExpectAborted(const HttpRequest& request) {
        EXPECT_TRUE(request.IsDone());
        EXPECT_EQ(request.Failure(), HttpFailure::Aborted);
        EXPECT_EQ(request.ErrorText(), "Request aborted");
        EXPECT_EQ(request.Status(), 0);
        EXPECT_EQ(request.Body(), "");
    }

    ScriptedHttpServer server{EchoTargetAfter(300ms)};
    // Optional so that a test can destroy the client while the server and the request live on.
    std::optional<HttpClient> client{std::in_place};
};

TEST_F(HttpClientAbortTest, AnAbortedRequestIsDoneAtOnceAndNeverCompletes) {
    const auto request = PostSlow();
    request->Abort();
    ExpectAborted(*request);
    // Runs past the 300 ms reply, whose late arrival must not change the aborted result.
    PollFor(*client, 500ms);
    ExpectAborted(*request);
}

TEST_F(HttpClientAbortTest, DestroyingTheClientAbortsItsRequests) {
    const auto request = PostSlow();
    client.reset();
    ExpectAborted(*request);
    // The request outlives its client here, so a further Abort has to do nothing.
    request->Abort();
    ExpectAborted(*request);
}

TEST_F(HttpClientAbortTest, ARequestDroppedInFlightIsCancelledAndTheClientGoesOn) {
    // The returned pointer is dropped at once, and with it the test's only hold on the request.
    PostSlow();
    PollFor(*client, 500ms);
    const auto next = client->Post(server.BaseUrl() + "/next", {}, "", 5);
    WaitFor(*client, *next);
    EXPECT_EQ(next->Failure(), HttpFailure::None) << next->ErrorText();
    EXPECT_EQ(next->Body(), "/next");
}

using HttpRoutineTest = EngineFixture;

// Empty, as it is needed only as a component to start the routine on.
class Host : public engine::Component {};

// The url is taken by value because the caller passes a temporary that is gone before the routine
// ends. The client, body and frame number are references and must outlive the routine.
engine::Routine PostAndKeepBody(HttpClient& client, std::string url, std::string& body,
                                int64_t& doneFrame) {
    const auto request = client.Post(url, {}, "ping", 5);
    co_await *request;
    body = request->TakeBody();
    // Set after the body, so that a caller who sees a frame number can rely on the body being
    // there.
    doneFrame = engine::Time::FrameCount();
}

TEST_F(HttpRoutineTest, ARoutineAwaitingARequestResumesFramesLaterWithTheAnswer) {
    ScriptedHttpServer server([](const ScriptedHttpServer::Request& request) {
        return Reply{200, {}, request.body + "-pong", 30ms};
    });
    HttpClient client;
    std::string body;
    // No frame has a negative number, so -1 marks the routine as unfinished for the loop below.
    int64_t doneFrame = -1;
    const int64_t startFrame = engine::Time::FrameCount();

    TestScene().AddRoot("host").AddComponent<Host>().StartRoutine(
        PostAndKeepBody(client, server.BaseUrl() + "/packet", body, doneFrame));
    // The virtual clock never waits: give the answer real time between frames. Nothing but the
    // routine polls the client.
    EXPECT_TRUE(RealTimeFrames::RunUntil(
        Loop(), [&] { return doneFrame >= 0; }, 10s));
    EXPECT_EQ(body, "ping-pong");
    // More than one frame later, which shows that the routine was suspended while the answer was
    // on its way.
    EXPECT_GT(doneFrame, startFrame + 1);
}

}  // namespace
