/*
 * Runs a server through ServerFixture and checks where it refuses: queues too long or too large,
 * ids too far ahead, too many registrations or failed sign-ins, and requests it cannot read. It
 * also checks that password hashing does not hold up other requests. Most tests talk through
 * HttpBatch and the fixture's helpers, while unreadable requests go over a plain socket through
 * Connect and Exchange. Limits are put into the settings before StartServer, and logins are
 * registered after it.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "protocol/json/Json.h"
#include "protocol/records/AuthData.h"
#include "server/core/Connection.h"
#include "server/core/Protocol.h"
#include "tests/server/ServerFixture.h"

namespace {

using namespace std::chrono_literals;

class BoundsTest : public ServerFixture {
protected:
    std::uint16_t Port() const {
        const std::string url = Url("");
        return static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
    }

    // A connection to the server that is not HTTP yet; -1 when none can be made.
    int Connect() const {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) return -1;
        // Bounds each receive to five seconds, so a server that leaves the connection open ends
        // the read loop in Exchange instead of hanging the test.
        timeval timeout{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(Port());
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    // Sends the bytes as they are and gives what comes back until the server closes.
    std::string Exchange(const std::string& bytes) const {
        const int fd = Connect();
        if (fd < 0) return {};
        ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        std::string answer;
        char buffer[4096];
        // recv gives 0 when the server closes and -1 on an error or timeout; either ends the loop,
        // and what had arrived by then is returned.
        for (ssize_t got; (got = ::recv(fd, buffer, sizeof buffer, 0)) > 0;)
            answer.append(buffer, static_cast<std::size_t>(got));
        ::close(fd);
        return answer;
    }

    static std::string Status(const std::string& answer) {
        // Without a line end, find gives npos and the whole answer is returned; an empty answer
        // therefore gives an empty status, which matches no expected row.
        return answer.substr(0, answer.find("\r\n"));
    }

    // The password is passed apart from the login so that a test can send a wrong one for a real
    // client id.
    HttpBatch::Answer SignIn(const Login& login, const std::string& password) {
        return HttpBatch::Post(Url("auth"), {}, Credentials(login.ClientId, password));
    }
};

TEST_F(BoundsTest, ALoginPastItsQueueLimitIsSignedOutAndItsQueueForgotten) {
    server::ServerSettings settings = FastSettings();
    settings.Queue.Notifications = 5;
    StartServer(settings);
    const Login login = Register();

    // Up to the limit the queue stays, nothing taken yet.
    for (int i = 1; i <= 5; ++i)
        Push(login, "{\"N\":" + std::to_string(i) + "}");
    EXPECT_EQ(Poll(login, 0).Header("Id"), "1");

    // The sixth notification goes one past the limit of five. The token then gets 403, but the
    // password still signs in and brings a new token.
    Push(login, "{\"N\":6}");
    EXPECT_EQ(Poll(login, 0).Status, 403);
    const HttpBatch::Answer again = SignIn(login, login.Password);
    ASSERT_EQ(again.Status, 200);
    AuthData auth;
    ASSERT_TRUE(Json<AuthData>::Read(again.Body, auth).Ok());
    // Polling needs the new token, so the login is rebuilt with it; the old one would still be
    // refused.
    const Login signedIn{login.ClientId, login.Password, auth.Token};
    EXPECT_EQ(Poll(signedIn, 0).Body, "");
    Push(signedIn, "{\"N\":7}");
    // The queue was emptied but its numbering goes on: six were pushed before, so this one has id
    // 7.
    EXPECT_EQ(Poll(signedIn, 0).Header("Id"), "7");
}

TEST_F(BoundsTest, ALoginPastItsQueuedBytesIsSignedOut) {
    server::ServerSettings settings = FastSettings();
    // One push of 60 bytes fits within 100. The first poll does not free it, so the second push
    // brings the queue to at least 120.
    settings.Queue.Bytes = 100;
    StartServer(settings);
    const Login login = Register();
    Push(login, std::string(60, 'x'));
    EXPECT_EQ(Poll(login, 0).Status, 200);
    Push(login, std::string(60, 'y'));
    EXPECT_EQ(Poll(login, 0).Status, 403);
}

TEST_F(BoundsTest, AnIdFarAheadIsRefusedAndLeavesTheLoginWorking) {
    StartServer();
    const Login login = Register();
    // An id may be at most Step above the last one accepted. After 1, the id 1 + Step just fits; 2
    // + 2 * Step is then Step + 1 ahead and is refused, while 2 + Step is only one ahead. A
    // refusal leaves the last id unchanged.
    constexpr std::uint64_t Step = server::Protocol::MaxIdStep;
    const struct {
        std::uint64_t Id;
        long Status;
        std::string Last;
    } sends[] = {
        {std::numeric_limits<std::uint64_t>::max(), 400, ""},
        {Step + 1, 400, ""},
        {1, 200, "1"},
        {1 + Step, 200, std::to_string(1 + Step)},
        {2 + 2 * Step, 400, ""},
        {2 + Step, 200, std::to_string(2 + Step)},
    };
    for (const auto& send : sends) {
        SCOPED_TRACE(send.Id);
        const HttpBatch::Answer answer = Send(login, 0, send.Id, "RequestWrite", "x");
        EXPECT_EQ(answer.Status, send.Status);
        EXPECT_EQ(answer.Header("Last").value_or(""), send.Last);
    }
    // Three of the six sends were accepted, so three writes reached the service and the refused
    // ones left nothing.
    EXPECT_EQ(Service().Stored(), "x,x,x");
}

TEST_F(BoundsTest, RegistrationsAndFailedSignInsAreBoundedPerAddress) {
    server::ServerSettings settings = FastSettings();
    settings.Registrations = {3, 1h};
    settings.FailedSignIns = {3, 1h};
    StartServer(settings);
    std::vector<Login> logins;
    for (int i = 0; i < 3; ++i)
        logins.push_back(Register());
    const HttpBatch::Answer refused = HttpBatch::Post(Url("register"), {}, "{}");
    EXPECT_EQ(refused.Status, 429);
    EXPECT_GE(std::stoi(refused.Header("Retry-After").value_or("0")), 1);

    // Signing in right takes nothing; each failure takes one try.
    EXPECT_EQ(SignIn(logins[0], logins[0].Password).Status, 200);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(SignIn(logins[i], "wrong").Status, 403);
    // The three failures were spread over three logins but count together for the address, so even
    // the right password is now refused. The poll after it shows that a token already given keeps
    // working.
    EXPECT_EQ(SignIn(logins[0], logins[0].Password).Status, 429);
    EXPECT_EQ(Poll(logins[0], 0).Status, 200);
}

// With one thread for the connections, a request is answered while sign-ins hash.
TEST_F(BoundsTest, SignInsHashAwayFromTheConnections) {
    server::ServerSettings settings = FastSettings();
    // With a single connection thread, hashing done on it would keep the echo waiting until the
    // sign-ins ahead of it were finished.
    settings.Threads = 1;
    settings.PasswordCost = 16;
    StartServer(settings);
    const Login login = Register();

    HttpBatch batch;
    std::vector<std::size_t> signIns;
    for (int i = 0; i < 4; ++i)
        signIns.push_back(
            batch.Start(Url("auth"), {}, Credentials(login.ClientId, login.Password)));
    // Gives the sign-ins time to reach the server first, so that the echo really arrives behind
    // them.
    batch.RunFor(20ms);
    const std::size_t echo =
        batch.Start(Url("packet"), PacketHeaders(login, 0, 1, "RequestEcho"), "{}");
    ASSERT_TRUE(batch.RunUntilDone(echo, 10s));
    EXPECT_EQ(batch.Result(echo).Header("Notification"), "NotificationEcho");
    int signedIn = 0;
    for (std::size_t index : signIns)
        signedIn += batch.Done(index);
    // Done counts as 1 for each finished sign-in; fewer than four means the echo overtook at least
    // one of them.
    EXPECT_LT(signedIn, 4);
    for (std::size_t index : signIns) {
        ASSERT_TRUE(batch.RunUntilDone(index, 60s));
        EXPECT_EQ(batch.Result(index).Status, 200);
    }
}

TEST_F(BoundsTest, UnreadableRequestsGetTheirStatusAndTheConnectionCloses) {
    StartServer();
    const std::string post = "POST /auth HTTP/1.1\r\nHost: x\r\n";
    // The first row only announces a body one byte too long and sends none, so the refusal must
    // come from the header. The well-formed rows ask for "Connection: close", since HTTP/1.1
    // otherwise keeps the connection open and Exchange would wait for its timeout.
    const struct {
        std::string Request;
        std::string Status;
    } cases[] = {
        {post + "Content-Length: " + std::to_string(server::Connection::BodyLimit + 1) + "\r\n\r\n",
         "HTTP/1.1 413 Payload Too Large"},
        {post + "X-Long: " + std::string(server::Connection::HeaderLimit, 'a') + "\r\n\r\n",
         "HTTP/1.1 431 Request Header Fields Too Large"},
        {"NOT HTTP AT ALL\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {post + "Content-Length: x\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"GET /auth HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
         "HTTP/1.1 405 Method Not Allowed"},
        {"PUT /packet HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: 0\r\n\r\n",
         "HTTP/1.1 405 Method Not Allowed"},
        {"GET /other HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", "HTTP/1.1 404 Not Found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Request.substr(0, 40));
        EXPECT_EQ(Status(Exchange(c.Request)), c.Status);
    }
    // Index 4 is the GET /auth row, so a row added before it means changing this number.
    EXPECT_NE(Exchange(cases[4].Request).find("Allow: POST"), std::string::npos);
}

}  // namespace
