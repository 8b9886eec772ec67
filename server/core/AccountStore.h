#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "server/core/Account.h"

namespace server {

class Database;

// The accounts table and the server's start counter. Every call needs an open Transaction
// on the calling thread.
class AccountStore {
public:
    // Creates the tables on a new database.
    explicit AccountStore(Database& db);

    void Create(std::string_view login, const PasswordHash& password);
    std::optional<Account> Find(std::string_view login);
    std::uint64_t LastRequestId(std::string_view login);
    void SetLastRequestId(std::string_view login, std::uint64_t id);
    // Counts one more start of the server; returns how many came before it.
    std::uint32_t CountStart();

private:
    Database& _db;
};

}  // namespace server
