#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "protocol/json/Json.h"
#include "tests/server/battle/Inbox.h"
#include "tests/support/http/HttpBatch.h"
#include "tests/support/http/HttpLogin.h"

// One client of a server under test, over real HTTP: it registers, sends requests with
// growing ids and polls, keeping the notifications it has not been asked for yet.
class HttpPlayer {
public:
    // Registers a new account on the server.
    explicit HttpPlayer(std::string baseUrl);

    // Signs the account in again, as after a restart of the server at `baseUrl`.
    void SignIn(std::string baseUrl) { _login.SignIn(std::move(baseUrl)); }
    const std::string& Login() const { return _login.Login(); }

    template <typename Request>
    void Send(const Request& request) {
        Take(HttpBatch::Post(_login.PacketUrl(), _login.RequestHeaders(Request::PacketName),
                             Json<Request>::Write(request)));
    }

    // Polls until a notification of type T comes.
    template <typename T>
    T Next(std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        do {
            if (auto found = _inbox.Take<T>()) return *found;
            Take(HttpBatch::Post(_login.PacketUrl(), _login.PollHeaders(), ""));
        } while (std::chrono::steady_clock::now() < end);
        if (auto found = _inbox.Take<T>()) return *found;
        ADD_FAILURE() << "no " << T::PacketName << " for " << Login();
        return {};
    }

private:
    void Take(const HttpBatch::Answer& answer);

    HttpLogin _login;
    Inbox _inbox;
};
