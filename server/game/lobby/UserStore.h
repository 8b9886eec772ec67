#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "server/game/lobby/LobbyUser.h"

namespace server {

class Database;

// The lobby's tables: one document per login, and the store transactions already paid
// out. Use it inside a Transaction.
class UserStore {
public:
    // Creates the tables when they are missing.
    explicit UserStore(Database& db);

    std::optional<LobbyUser> Load(std::string_view login);
    void Save(std::string_view login, const LobbyUser& user);

    // Records a store transaction as paid out; false when it was paid out before, to this
    // or any other login.
    bool UseTransaction(std::string_view transactionId, std::string_view login,
                        std::string_view productId, std::int64_t now);

private:
    Database& _db;
};

}  // namespace server
