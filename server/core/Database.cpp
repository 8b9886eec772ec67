/*
 * Opens the SQLite file, sets its durability and foreign key options, and turns SQLite's error
 * codes into exceptions.
 */
#include "server/core/Database.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace server {

Database::Database(const std::filesystem::path& file) {
    const int result =
        sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SQLITE_OK) {
        // SQLite normally hands out a handle even when opening fails; it carries the message and
        // must be closed. It is null when memory ran out.
        const std::string error = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(result);
        sqlite3_close(_db);
        throw std::runtime_error("cannot open " + file.string() + ": " + error);
    }
    // A committed transaction survives a crash of the process or of the machine.
    Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
}

Database::~Database() {
    sqlite3_close(_db);
}

void Database::Execute(std::string_view sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // Copied first, because the next line frees SQLite's message.
        const std::string text = error ? error : sqlite3_errmsg(_db);
        sqlite3_free(error);
        throw std::runtime_error("SQL failed: " + text);
    }
}

}  // namespace server
