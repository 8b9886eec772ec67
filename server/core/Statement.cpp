/*
 * Wraps one SQLite statement from preparation to release. Callers bind the parameters, call Step
 * until it returns false and read columns while a row is ready. Every SQLite error code becomes an
 * exception through Check.
 */
#include "server/core/Statement.h"

#include <sqlite3.h>

#include <stdexcept>

#include "server/core/Database.h"

namespace server {

Statement::Statement(Database& db, std::string_view sql) : _db(db) {
    // The length is passed, so the SQL needs no terminating zero. Only the first statement in the
    // text is compiled.
    Check(sqlite3_prepare_v2(_db.Handle(), sql.data(), static_cast<int>(sql.size()), &_statement,
                             nullptr));
}

Statement::~Statement() {
    // The result is ignored because it repeats the error of the last failed step.
    sqlite3_finalize(_statement);
}

// Bind before the first Step: there is no reset here, and SQLite refuses to bind a statement that
// has been stepped.
Statement& Statement::Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(_statement, index, value));
    return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go at once. A view
    // with a null pointer binds NULL.
    Check(sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8));
    return *this;
}

Statement& Statement::Bind(int index, std::span<const unsigned char> bytes) {
    Check(sqlite3_bind_blob64(_statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
    return *this;
}

bool Statement::Step() {
    const int result = sqlite3_step(_statement);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    Check(result);
    return false;
}

std::int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(_statement, column);
}

std::string Statement::Text(int column) const {
    const auto* text = sqlite3_column_text(_statement, column);
    // The size is asked after the text, so that it counts the UTF-8 form; using it keeps embedded
    // zeros. NULL reads as an empty string.
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)))
                : std::string();
}

std::vector<unsigned char> Statement::Blob(int column) const {
    const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(_statement, column));
    // SQLite returns a null pointer for an empty blob as well as for NULL, so both read as empty.
    return bytes
               ? std::vector<unsigned char>(bytes, bytes + sqlite3_column_bytes(_statement, column))
               : std::vector<unsigned char>();
}

void Statement::Check(int result) const {
    // The message belongs to the connection's latest call, so it is read before another call can
    // replace it.
    if (result != SQLITE_OK)
        throw std::runtime_error(std::string("SQL failed: ") + sqlite3_errmsg(_db.Handle()));
}

}  // namespace server
