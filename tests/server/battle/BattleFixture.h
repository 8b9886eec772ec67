#pragma once

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "protocol/json/Json.h"
#include "server/core/Database.h"
#include "server/core/ServerSettings.h"
#include "server/core/Sessions.h"
#include "server/core/Transaction.h"
#include "server/game/GameService.h"
#include "tests/server/battle/Inbox.h"
#include "tests/support/TemporaryDirectory.h"

// The whole game service on a database file of the test's own, with its timers running on
// a thread: requests go in as the protocol core hands them over, each in its transaction,
// and each login's notifications are read from its queue.
class BattleFixture : public ::testing::Test {
protected:
    BattleFixture();
    ~BattleFixture() override;

    // Quick timings, so that bots, clocks and searches play out in a fraction of a second.
    static server::GameSettings FastSettings();
    void Start(server::GameSettings settings = FastSettings());
    // Stops the timers and the service; Start again is a restart on the same data.
    void Stop();

    template <typename Request>
    void Send(const std::string& login, const Request& request) {
        server::Transaction transaction(*_db);
        _service->OnRequest(login, ++_requestIds[login], Request::PacketName,
                            Json<Request>::Write(request));
        transaction.Commit();
    }

    // Waits for the login's next notification of type T.
    template <typename T>
    T Next(const std::string& login, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        do {
            Fetch(login);
            if (auto found = _inboxes[login].Take<T>()) return *found;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } while (std::chrono::steady_clock::now() < end);
        ADD_FAILURE() << "no " << T::PacketName << " for " << login;
        return {};
    }
    // The names of the login's notifications not taken yet, after waiting for `time`.
    std::vector<std::string> During(const std::string& login, std::chrono::milliseconds time);

    // Two logins matched in a battle against each other.
    struct Pair {
        std::string A;
        std::string B;
        std::string GameId;
    };
    Pair Match();

private:
    void Fetch(const std::string& login);

    const TemporaryDirectory _directory;
    std::unique_ptr<server::Database> _db;
    std::unique_ptr<server::Sessions> _sessions;
    server::ServerSettings _serverSettings;
    std::unique_ptr<boost::asio::io_context> _io;
    std::unique_ptr<server::GameService> _service;
    std::thread _timers;
    std::map<std::string, std::uint64_t> _requestIds;
    std::map<std::string, std::uint64_t> _lastIds;
    std::map<std::string, Inbox> _inboxes;
};
