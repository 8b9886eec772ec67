#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "client/net/json/Json.h"
#include "tests/server/HttpBatch.h"
#include "tests/server/battle/Inbox.h"

// One client of a server under test, over real HTTP: it registers, sends requests with
// growing ids and polls, keeping the notifications it has not been asked for yet.
class HttpPlayer {
public:
    // Registers a new account on the server.
    explicit HttpPlayer(std::string baseUrl);

    // Signs the account in again, as after a restart of the server at `baseUrl`.
    void SignIn(std::string baseUrl);
    const std::string& Login() const { return _login; }

    template <typename Request>
    void Send(const Request& request) {
        Take(Packet(++_requestId, std::string(Request::PacketName), Json<Request>::Write(request)));
    }

    // Polls until a notification of type T comes.
    template <typename T>
    T Next(std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        do {
            if (auto found = _inbox.Take<T>()) return *found;
            Take(Packet(0, {}, {}));
        } while (std::chrono::steady_clock::now() < end);
        if (auto found = _inbox.Take<T>()) return *found;
        ADD_FAILURE() << "no " << T::PacketName << " for " << _login;
        return {};
    }

private:
    HttpBatch::Answer Packet(std::uint64_t id, const std::string& request, const std::string& body);
    void Take(const HttpBatch::Answer& answer);

    std::string _baseUrl;
    std::string _login;
    std::string _password;
    std::string _token;
    std::uint64_t _requestId = 0;
    std::uint64_t _last = 0;
    Inbox _inbox;
};
