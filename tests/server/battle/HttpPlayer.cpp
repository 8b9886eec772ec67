#include "tests/server/battle/HttpPlayer.h"

#include "client/net/records/AuthData.h"
#include "client/net/records/RegisterData.h"

HttpPlayer::HttpPlayer(std::string baseUrl) : _baseUrl(std::move(baseUrl)) {
    const HttpBatch::Answer answer = HttpBatch::Post(_baseUrl + "/register", {}, "{}");
    RegisterData data;
    EXPECT_TRUE(Json<RegisterData>::Read(answer.Body, data).Ok()) << answer.Body;
    _login = data.ClientId;
    _password = data.Password;
    _token = data.Token;
}

void HttpPlayer::SignIn(std::string baseUrl) {
    _baseUrl = std::move(baseUrl);
    const HttpBatch::Answer answer =
        HttpBatch::Post(_baseUrl + "/auth", {},
                        R"({"ClientId":")" + _login + R"(","Password":")" + _password + R"("})");
    AuthData auth;
    EXPECT_TRUE(Json<AuthData>::Read(answer.Body, auth).Ok()) << answer.Body;
    _token = auth.Token;
}

HttpBatch::Answer HttpPlayer::Packet(std::uint64_t id, const std::string& request,
                                     const std::string& body) {
    std::vector<std::string> headers{"Token: " + _token, "Client-Id: " + _login,
                                     "Last: " + std::to_string(_last)};
    if (id != 0) {
        headers.push_back("Id: " + std::to_string(id));
        headers.push_back("Request: " + request);
    }
    return HttpBatch::Post(_baseUrl + "/packet", headers, body);
}

void HttpPlayer::Take(const HttpBatch::Answer& answer) {
    EXPECT_EQ(answer.Status, 200) << answer.Body;
    const auto name = answer.Header("Notification");
    if (!name) return;
    _last = std::stoull(answer.Header("Id").value_or("0"));
    _inbox.Add({_last, *name, answer.Body});
}
