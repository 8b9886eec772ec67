#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/Notification.h"
#include "tests/support/http/HttpBatch.h"

// One account of a game server, spoken to over HTTP: it registers or signs in, numbers its
// request packets, gives the headers of each exchange with the packet endpoint and takes the
// notifications out of the answers, each once.
class HttpLogin {
public:
    // Registers a new account on the server; throws when the server does not give one.
    explicit HttpLogin(std::string baseUrl);

    // Signs the account in again, as after a restart of the server at `baseUrl`.
    void SignIn(std::string baseUrl);
    const std::string& Login() const { return _login; }
    std::string PacketUrl() const { return _baseUrl + "/packet"; }

    // The headers of a poll without a packet.
    std::vector<std::string> PollHeaders() const;
    // The headers of a poll carrying the next request, numbered after the ones before.
    std::vector<std::string> RequestHeaders(std::string_view requestName);
    // The answer's notification, unless it has none or is one taken before.
    std::optional<server::Notification> Take(const HttpBatch::Answer& answer);

private:
    std::string _baseUrl;
    std::string _login;
    std::string _password;
    std::string _token;
    std::uint64_t _requestId = 0;
    std::uint64_t _last = 0;
};
