#include "tests/support/http/HttpLogin.h"

#include <stdexcept>

#include "protocol/json/Json.h"
#include "protocol/records/AuthData.h"
#include "protocol/records/RegisterData.h"

HttpLogin::HttpLogin(std::string baseUrl) : _baseUrl(std::move(baseUrl)) {
    const HttpBatch::Answer answer = HttpBatch::Post(_baseUrl + "/register", {}, "{}");
    RegisterData data;
    if (!Json<RegisterData>::Read(answer.Body, data).Ok()) {
        throw std::runtime_error("registration failed: " + answer.Body);
    }
    _login = data.ClientId;
    _password = data.Password;
    _token = data.Token;
}

// Replaces only the address and the token; the request and notification ids run on, even if the
// new address is another server's.
void HttpLogin::SignIn(std::string baseUrl) {
    _baseUrl = std::move(baseUrl);
    const HttpBatch::Answer answer =
        HttpBatch::Post(_baseUrl + "/auth", {},
                        R"({"ClientId":")" + _login + R"(","Password":")" + _password + R"("})");
    AuthData auth;
    if (!Json<AuthData>::Read(answer.Body, auth).Ok()) {
        throw std::runtime_error("sign-in failed: " + answer.Body);
    }
    _token = auth.Token;
}

std::vector<std::string> HttpLogin::PollHeaders() const {
    return {"Token: " + _token, "Client-Id: " + _login, "Last: " + std::to_string(_last)};
}

std::vector<std::string> HttpLogin::RequestHeaders(std::string_view requestName) {
    std::vector<std::string> headers = PollHeaders();
    headers.push_back("Id: " + std::to_string(++_requestId));
    headers.push_back("Request: " + std::string(requestName));
    return headers;
}

// With _last at 5, an answer with Id 5 is a repeat and gives nothing, while Id 6 is returned and
// becomes the new _last. A missing Id counts as 0.
std::optional<server::Notification> HttpLogin::Take(const HttpBatch::Answer& answer) {
    const auto name = answer.Header("Notification");
    if (!name) return std::nullopt;
    const std::uint64_t id = std::stoull(answer.Header("Id").value_or("0"));
    if (id <= _last) return std::nullopt;
    _last = id;
    return server::Notification{id, *name, answer.Body};
}
