/*
 * Starts and stops the embedded server and wraps the protocol's calls for the tests. StartServer
 * passes a factory that keeps a plain pointer to the EchoService, through which tests read its
 * counts and push notifications. A test starts the server first, then registers a login and passes
 * it to Poll, Send or Push. The data folder belongs to the fixture, so it outlasts a restart.
 */
#include "tests/server/ServerFixture.h"

#include "protocol/json/Json.h"
#include "protocol/records/RegisterData.h"
#include "server/core/Sessions.h"

ServerFixture::ServerFixture() = default;

ServerFixture::~ServerFixture() {
    // Runs before the members are destroyed, so the server is gone while its data folder still
    // exists.
    StopServer();
}

server::ServerSettings ServerFixture::FastSettings() {
    server::ServerSettings settings;
    settings.HoldTime = std::chrono::milliseconds(200);
    settings.PasswordCost = 4;
    return settings;
}

void ServerFixture::StartServer(server::ServerSettings settings) {
    _server.emplace(
        DataDirectory,
        [this](const server::ServiceContext& context) {
            auto service = std::make_unique<EchoService>(context);
            // The server owns the service; this pointer is good only until StopServer.
            _service = service.get();
            return service;
        },
        std::move(settings));
}

void ServerFixture::StopServer() {
    _server.reset();
    _service = nullptr;
}

std::string ServerFixture::Url(const std::string& endpoint) const {
    return _server->BaseUrl() + "/" + endpoint;
}

// Both strings go in unescaped, so they must not contain quotes or backslashes.
std::string ServerFixture::Credentials(const std::string& clientId, const std::string& password) {
    return R"({"ClientId":")" + clientId + R"(","Password":")" + password + R"("})";
}

ServerFixture::Login ServerFixture::Register() {
    const HttpBatch::Answer answer = HttpBatch::Post(Url("register"), {}, Credentials("", ""));
    EXPECT_EQ(answer.Status, 200);
    RegisterData data;
    EXPECT_TRUE(Json<RegisterData>::Read(answer.Body, data).Ok()) << answer.Body;
    return {data.ClientId, data.Password, data.Token};
}

std::vector<std::string> ServerFixture::PacketHeaders(const Login& login, std::uint64_t last,
                                                      std::uint64_t id,
                                                      const std::string& request) {
    std::vector<std::string> headers{"Token: " + login.Token, "Client-Id: " + login.ClientId,
                                     "Last: " + std::to_string(last)};
    // Request ids start at 1, so 0 is free to mean a plain poll without Id and Request headers.
    if (id != 0) {
        headers.push_back("Id: " + std::to_string(id));
        headers.push_back("Request: " + request);
    }
    return headers;
}

HttpBatch::Answer ServerFixture::Poll(const Login& login, std::uint64_t last) {
    return HttpBatch::Post(Url("packet"), PacketHeaders(login, last), "");
}

HttpBatch::Answer ServerFixture::Send(const Login& login, std::uint64_t last, std::uint64_t id,
                                      const std::string& request, const std::string& body) {
    return HttpBatch::Post(Url("packet"), PacketHeaders(login, last, id, request), body);
}

// Queues the notification directly, without a request, so the processed id does not change. It
// needs a running server, as Service() follows a pointer that StopServer clears.
void ServerFixture::Push(const Login& login, const std::string& body) {
    Service().Context.Notifications.Push(login.ClientId, "NotificationEcho", body);
}
