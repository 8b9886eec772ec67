/*
 * Maps the outermost Transaction to a real SQLite transaction and inner ones to savepoints, and
 * tells the Database how each ended.
 */
#include "server/core/Transaction.h"

#include <sqlite3.h>

#include <exception>
#include <string>

#include "engine/platform/Log.h"
#include "server/core/Database.h"

namespace server {

// The lock is a member declared before _nested, so it is held before _levels is read.
Transaction::Transaction(Database& db) : _db(db), _lock(db._mutex), _nested(!db._levels.empty()) {
    _db.Execute(_nested ? "SAVEPOINT nested" : "BEGIN IMMEDIATE");
    _db.Begin();
}

// A commit that failed may have ended the transaction already.
Transaction::~Transaction() {
    if (!_open) return;
    try {
        // Autocommit being on means that no transaction is left, and a ROLLBACK would then fail.
        if (_nested || !sqlite3_get_autocommit(_db.Handle())) {
            // ROLLBACK TO leaves the savepoint in place, so RELEASE must follow. SQLite picks the
            // innermost savepoint of a name, so one name serves every depth.
            _db.Execute(_nested ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK");
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Transaction rollback: ") + e.what());
    }
    _db.RolledBack(!_nested);
}

void Transaction::Commit() {
    _db.Execute(_nested ? "RELEASE nested" : "COMMIT");
    // Reached only when the SQL succeeded; otherwise the destructor still rolls back.
    _open = false;
    _db.Committed(!_nested);
}

}  // namespace server
