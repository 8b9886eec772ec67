/*
 * Keeps lobby users and used store transactions in two database tables. A user is read and written
 * whole, as one JSON text, so loading, changing and saving belong in one transaction; otherwise a
 * change saved in between is overwritten. Only the constructor opens a transaction itself.
 */
#include "server/game/lobby/UserStore.h"

#include <stdexcept>
#include <string>

#include "protocol/json/JsonCodec.h"
#include "server/core/Database.h"
#include "server/core/Statement.h"
#include "server/core/Transaction.h"

template class Json<server::LobbyUser>;

namespace server {

UserStore::UserStore(Database& db) : _db(db) {
    Transaction transaction(_db);
    _db.Execute(
        "CREATE TABLE IF NOT EXISTS lobby_users ("
        " login TEXT PRIMARY KEY,"
        " data TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS lobby_store_transactions ("
        " transaction_id TEXT PRIMARY KEY,"
        " login TEXT NOT NULL,"
        " product TEXT NOT NULL,"
        " time INTEGER NOT NULL);");
    transaction.Commit();
}

std::optional<LobbyUser> UserStore::Load(std::string_view login) {
    Statement select(_db, "SELECT data FROM lobby_users WHERE login = ?");
    select.Bind(1, login);
    if (!select.Step()) return std::nullopt;
    LobbyUser user;
    const JsonStatus read = Json<LobbyUser>::Read(select.Text(0), user);
    // Throwing keeps an unreadable document apart from a login without a row, so a caller cannot
    // take it for a new user and save over the stored data.
    if (!read.Ok()) {
        throw std::runtime_error("unreadable lobby data of " + std::string(login) + ": " +
                                 read.Error());
    }
    return user;
}

void UserStore::Save(std::string_view login, const LobbyUser& user) {
    Statement upsert(_db,
                     "INSERT INTO lobby_users (login, data) VALUES (?, ?)"
                     " ON CONFLICT (login) DO UPDATE SET data = excluded.data");
    upsert.Bind(1, login).Bind(2, Json<LobbyUser>::Write(user));
    upsert.Step();
}

bool UserStore::UseTransaction(std::string_view transactionId, std::string_view login,
                               std::string_view productId, std::int64_t now) {
    // The lookup goes by id alone, so a used id is refused even with another product. The record
    // belongs to the caller's transaction: if that is rolled back, the id can be used again.
    Statement select(_db, "SELECT 1 FROM lobby_store_transactions WHERE transaction_id = ?");
    select.Bind(1, transactionId);
    if (select.Step()) return false;
    Statement insert(_db,
                     "INSERT INTO lobby_store_transactions (transaction_id, login, product, time)"
                     " VALUES (?, ?, ?, ?)");
    insert.Bind(1, transactionId).Bind(2, login).Bind(3, productId).Bind(4, now);
    insert.Step();
    return true;
}

}  // namespace server
