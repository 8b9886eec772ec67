#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "server/core/AddressThrottle.h"
#include "server/core/Notification.h"
#include "server/core/PendingPoll.h"

namespace server {

class AccountStore;
class Database;
class IGameService;
class Sessions;
class TokenStore;
struct ServerSettings;

using HttpRequest = boost::beast::http::request<boost::beast::http::string_body>;
using HttpResponse = boost::beast::http::response<boost::beast::http::string_body>;

// The rules of the three endpoints: sign-in, registration and the packet exchange. It
// answers at once, except for a poll, which it hands back to wait for a notification, and
// for sign-in and registration, whose password hashing it hands back to run away from the
// connections' threads.
//
// Registrations, and failed sign-ins, are bounded per network address (429 with
// Retry-After past the bound; while failures are over it, the address cannot sign in). A
// packet's Id may run at most MaxIdStep ahead of the last one processed, so that no id can
// leave a login without higher ones.
class Protocol {
public:
    // The work of an answer that takes long: run it on another thread.
    using SlowAnswer = std::function<HttpResponse()>;
    using Outcome = std::variant<HttpResponse, PendingPoll, SlowAnswer>;

    static constexpr std::uint64_t MaxIdStep = std::uint64_t{1} << 32;

    Protocol(const ServerSettings& settings, Database& db, AccountStore& accounts,
             TokenStore& tokens, Sessions& sessions, IGameService* service);

    // `address` is the client's network address.
    Outcome Handle(const HttpRequest& request, std::string_view address);
    // The answer that ends a poll of `login`: the notification, or an empty body.
    HttpResponse Answer(const std::string& login, const std::optional<Notification>& notification);

private:
    Outcome Authenticate(std::string body, std::string address);
    HttpResponse CheckPassword(const std::string& body, const std::string& address);
    Outcome Register(std::string_view address);
    HttpResponse MakeAccount();
    Outcome Packet(const HttpRequest& request);
    enum class Processing { Done, Repeat, TooFarAhead };
    // A packet already processed is dropped.
    Processing Process(const std::string& login, std::uint64_t id, std::string_view name,
                       std::string_view body);

    const ServerSettings& _settings;
    Database& _db;
    AccountStore& _accounts;
    TokenStore& _tokens;
    Sessions& _sessions;
    IGameService* _service;
    AddressThrottle _registrations;
    AddressThrottle _failedSignIns;
};

}  // namespace server
