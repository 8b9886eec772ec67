#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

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
// answers at once, except for a poll, which it hands back to wait for a notification.
class Protocol {
public:
    Protocol(const ServerSettings& settings, Database& db, AccountStore& accounts,
             TokenStore& tokens, Sessions& sessions, IGameService* service);

    std::variant<HttpResponse, PendingPoll> Handle(const HttpRequest& request);
    // The answer that ends a poll of `login`: the notification, or an empty body.
    HttpResponse Answer(const std::string& login, const std::optional<Notification>& notification);

private:
    HttpResponse Authenticate(std::string_view body);
    HttpResponse Register();
    std::variant<HttpResponse, PendingPoll> Packet(const HttpRequest& request);
    // False for a packet already processed, which is dropped.
    bool Process(const std::string& login, std::uint64_t id, std::string_view name,
                 std::string_view body);

    const ServerSettings& _settings;
    Database& _db;
    AccountStore& _accounts;
    TokenStore& _tokens;
    Sessions& _sessions;
    IGameService* _service;
};

}  // namespace server
