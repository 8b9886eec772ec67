#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/data/Ldb.h"
#include "protocol/json/Json.h"
#include "server/core/Database.h"
#include "server/core/Notification.h"
#include "server/core/Sessions.h"
#include "server/game/lobby/LobbyService.h"
#include "server/game/lobby/LobbyUser.h"
#include "tests/support/TemporaryDirectory.h"

// A lobby service on a database file of the test's own, with a clock the test sets. Talks
// to the service as the protocol core would and reads what it queued for each login.
class LobbyFixture : public ::testing::Test {
protected:
    using Notifications = std::vector<server::Notification>;

    LobbyFixture();
    ~LobbyFixture() override;

    server::LobbySettings Settings();
    // A new service on the same database file, as after a restart of the server.
    void Restart();

    // Sends a request as its JSON and takes the notifications it queued, in order.
    template <typename Request>
    Notifications Send(const std::string& login, const Request& request) {
        EXPECT_TRUE(Service->Handle(login, Request::PacketName, Json<Request>::Write(request)));
        return Take(login);
    }
    // Takes every notification queued for the login.
    Notifications Take(const std::string& login);
    static std::vector<std::string> Names(const Notifications& notifications);

    // The last notification of type T among `notifications`.
    template <typename T>
    static T Find(const Notifications& notifications) {
        T record;
        const auto found =
            std::find_if(notifications.rbegin(), notifications.rend(),
                         [](const server::Notification& n) { return n.Name == T::PacketName; });
        EXPECT_NE(found, notifications.rend()) << "no " << T::PacketName;
        if (found != notifications.rend()) {
            EXPECT_TRUE(Json<T>::Read(found->Body, record).Ok()) << found->Body;
        }
        return record;
    }

    // Makes the login's lobby data and takes away the notifications of that.
    void Join(const std::string& login);
    server::LobbyUser Stored(const std::string& login);
    // Changes the login's stored data directly, to set up a case.
    void Edit(const std::string& login, const std::function<void(server::LobbyUser&)>& change);

    const Ldb& Design() const { return Service->Design().Data(); }
    const LdbToken& Token(const std::string& id) const;

    std::int64_t Now = 1'700'000'000;
    const std::string ReceiptKey = "receipt key of the tests";
    const TemporaryDirectory Temporary;
    const std::filesystem::path& Directory = Temporary.Path();
    std::unique_ptr<server::Database> Db;
    std::unique_ptr<server::Sessions> Queues;
    std::unique_ptr<server::LobbyService> Service;
    std::string RunningGame;
};
