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
    // A request of any name and text, as no client of ours sends it.
    void SendText(std::string_view requestName, const std::string& body) {
        Take(HttpBatch::Post(_login.PacketUrl(), _login.RequestHeaders(requestName), body));
    }
    // Sends the request whatever the answer; gives its status.
    template <typename Request>
    long TrySend(const Request& request) {
        const HttpBatch::Answer answer =
            HttpBatch::Post(_login.PacketUrl(), _login.RequestHeaders(Request::PacketName),
                            Json<Request>::Write(request));
        if (answer.Status == 200) Take(answer);
        return answer.Status;
    }

    // Polls for `time`; gives the names of every notification received meanwhile, and of
    // those not asked for before.
    std::vector<std::string> During(std::chrono::milliseconds time);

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
