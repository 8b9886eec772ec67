#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/ScriptedHttpServer.h"

// The game server's side of the connection protocol on loopback, for the connection tests:
// accounts, tokens, packet ids both ways and a queue of notifications. A poll with nothing to
// deliver is answered empty after the park delay. Tests can script the next answers of an
// endpoint to make it misbehave.
class FakeGameServer {
public:
    using Reply = ScriptedHttpServer::Reply;

    struct Seen {
        std::string target;
        engine::HttpHeaders headers;
        std::string body;
        std::chrono::steady_clock::time_point at;

        std::string Header(std::string_view name) const {
            return std::string(headers.Find(name).value_or("<none>"));
        }
    };

    struct Packet {
        uint64_t id;
        std::string request;
        std::string body;
    };

    FakeGameServer();

    std::string BaseUrl() const { return _http.BaseUrl(); }

    void AddAccount(const std::string& clientId, const std::string& password);
    // Queues a notification for the next polls, under the next notification id.
    void Push(std::string name, std::string body);
    // The next request to the endpoint ("/auth", "/register", "/packet") gets this answer
    // instead; a packet it carries is still taken.
    void Script(const std::string& target, Reply reply);
    // Every poll with a token issued so far is answered 403 from now on.
    void RevokeTokens();
    void SetParkDelay(std::chrono::milliseconds delay);

    std::vector<Seen> Requests(const std::string& target) const;
    // The packets taken, each once, in id order.
    std::vector<Packet> Received() const;
    std::vector<std::string> IssuedSecrets() const;

private:
    Reply Answer(const ScriptedHttpServer::Request& request);
    Reply Auth(const std::string& body);
    Reply Register();
    Reply Poll(const ScriptedHttpServer::Request& request);
    void TakePacket(const ScriptedHttpServer::Request& request);

    mutable std::mutex _mutex;
    std::vector<Seen> _requests;
    std::map<std::string, std::deque<Reply>> _scripts;
    std::map<std::string, std::string> _accounts;
    std::set<std::string> _tokens;
    std::vector<std::string> _secrets;
    std::vector<Packet> _received;
    struct Notification {
        uint64_t id;
        std::string name;
        std::string body;
    };
    std::deque<Notification> _outbox;
    uint64_t _lastNotificationId = 0;
    int _issued = 0;
    std::chrono::milliseconds _parkDelay{50};
    // Last, so that the handler never runs on a half-destroyed server.
    ScriptedHttpServer _http;
};
