/*
 * Keeps logins, password parameters and request progress in one SQL table and named counters in
 * another. Each method prepares its own statement, binds values from index 1 and reads columns
 * from index 0. The constructor opens its own transaction for the schema; the other methods rely
 * on the caller's. Unsigned 64-bit values are stored as SQLite's signed integers and cast back on
 * reading.
 */
#include "server/core/AccountStore.h"

#include "server/core/Database.h"
#include "server/core/Statement.h"
#include "server/core/Transaction.h"

namespace server {

AccountStore::AccountStore(Database& db) : _db(db) {
    // Both tables appear together at the commit. On a database that has them the statements do
    // nothing, so a changed column list here does not alter an existing table.
    Transaction transaction(_db);
    _db.Execute(
        "CREATE TABLE IF NOT EXISTS accounts ("
        " login TEXT PRIMARY KEY,"
        " password_salt BLOB NOT NULL,"
        " password_n INTEGER NOT NULL,"
        " password_r INTEGER NOT NULL,"
        " password_p INTEGER NOT NULL,"
        " password_hash BLOB NOT NULL,"
        " last_request_id INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE IF NOT EXISTS counters ("
        " name TEXT PRIMARY KEY,"
        " value INTEGER NOT NULL);");
    transaction.Commit();
}

// A plain insert: a login that is already there violates the primary key instead of being
// replaced. The request id is left to its default of 0.
void AccountStore::Create(std::string_view login, const PasswordHash& password) {
    Statement insert(_db,
                     "INSERT INTO accounts (login, password_salt, password_n, password_r, "
                     "password_p, password_hash) VALUES (?, ?, ?, ?, ?, ?)");
    insert.Bind(1, login)
        .Bind(2, password.Salt)
        .Bind(3, static_cast<std::int64_t>(password.N))
        .Bind(4, std::int64_t{password.R})
        .Bind(5, std::int64_t{password.P})
        .Bind(6, password.Hash)
        .Step();
}

std::optional<Account> AccountStore::Find(std::string_view login) {
    Statement select(_db,
                     "SELECT password_salt, password_n, password_r, password_p, password_hash, "
                     "last_request_id FROM accounts WHERE login = ?");
    select.Bind(1, login);
    if (!select.Step()) return std::nullopt;
    Account account;
    account.Password.Salt = select.Blob(0);
    account.Password.N = static_cast<std::uint64_t>(select.Integer(1));
    account.Password.R = static_cast<std::uint32_t>(select.Integer(2));
    account.Password.P = static_cast<std::uint32_t>(select.Integer(3));
    account.Password.Hash = select.Blob(4);
    account.LastRequestId = static_cast<std::uint64_t>(select.Integer(5));
    return account;
}

// Returns 0 both for an unknown login and for one with no request processed yet; use Find to tell
// them apart.
std::uint64_t AccountStore::LastRequestId(std::string_view login) {
    Statement select(_db, "SELECT last_request_id FROM accounts WHERE login = ?");
    select.Bind(1, login);
    return select.Step() ? static_cast<std::uint64_t>(select.Integer(0)) : 0;
}

// An unknown login matches no row, so nothing is stored.
void AccountStore::SetLastRequestId(std::string_view login, std::uint64_t id) {
    Statement update(_db, "UPDATE accounts SET last_request_id = ? WHERE login = ?");
    update.Bind(1, static_cast<std::int64_t>(id)).Bind(2, login).Step();
}

// The first start finds no row, stores 1 and returns 0; the third reads 2, stores 3 and returns 2.
// The caller's transaction keeps the read and the write together.
std::uint32_t AccountStore::CountStart() {
    Statement select(_db, "SELECT value FROM counters WHERE name = 'starts'");
    const std::int64_t before = select.Step() ? select.Integer(0) : 0;
    Statement update(_db,
                     "INSERT INTO counters (name, value) VALUES ('starts', ?) "
                     "ON CONFLICT (name) DO UPDATE SET value = excluded.value");
    update.Bind(1, before + 1).Step();
    return static_cast<std::uint32_t>(before);
}

}  // namespace server
