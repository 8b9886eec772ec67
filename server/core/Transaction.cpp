/*
 * Maps nesting onto SQL: the outermost object begins and ends a real transaction, inner ones a
 * savepoint. The recursive lock is held until destruction, even after Commit.
 */
#include "server/core/Transaction.h"

#include "engine/platform/Log.h"
#include "server/core/Database.h"

#include <exception>
#include <string>

namespace server {

Transaction::Transaction(Database& db) : _db(db), _lock(db._mutex), _nested(db._depth > 0) {
    _db.Execute(_nested ? "SAVEPOINT nested" : "BEGIN IMMEDIATE");
    ++_db._depth;
}

Transaction::~Transaction() {
    if (!_open) return;
    --_db._depth;
    try {
        // ROLLBACK TO undoes the changes but keeps the savepoint, hence the RELEASE.
        _db.Execute(_nested ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Transaction rollback: ") + e.what());
    }
}

void Transaction::Commit() {
    // If this throws, _open stays true and the destructor rolls back.
    _db.Execute(_nested ? "RELEASE nested" : "COMMIT");
    _open = false;
    --_db._depth;
}

}  // namespace server
