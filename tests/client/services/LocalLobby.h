#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "client/services/purchases/IProduct.h"
#include "protocol/json/Json.h"
#include "protocol/packets/lobby/NotificationUserValuesChanged.h"
#include "protocol/packets/lobby/RequestBuyProduct.h"
#include "protocol/packets/lobby/RequestUserStatus.h"
#include "server/core/Database.h"
#include "server/core/Sessions.h"
#include "server/game/lobby/LobbyService.h"

// The local server's lobby with its default settings, on a database in the given folder, to
// see whether it pays out what the client's store sold.
class LocalLobby {
public:
    explicit LocalLobby(const std::filesystem::path& folder) : _db(folder / "server.db") {}

    // The login's essence once the lobby has answered the purchase of the shop product.
    std::int32_t Buy(const std::string& login, const std::string& shopProductId,
                     const IProduct& product) {
        Send(login, RequestUserStatus{});
        Send(login, RequestBuyProduct{shopProductId, product.Receipt(), product.TransactionId()});
        NotificationUserValuesChanged values;
        values.Essence = -1;
        while (const auto next = _sessions.Next(login, 0)) {
            _sessions.Acknowledge(login, next->Id);
            if (next->Name == NotificationUserValuesChanged::PacketName)
                EXPECT_TRUE(Json<NotificationUserValuesChanged>::Read(next->Body, values).Ok());
        }
        return values.Essence;
    }

private:
    template <typename Request>
    void Send(const std::string& login, const Request& request) {
        EXPECT_TRUE(_service.Handle(login, Request::PacketName, Json<Request>::Write(request)));
    }

    server::Database _db;
    server::Sessions _sessions{0};
    server::LobbyService _service{_db, _sessions};
};
