#pragma once

#include <filesystem>
#include <mutex>
#include <string_view>

struct sqlite3;

namespace server {

// The server's one SQLite file. Every use goes through a Transaction, which holds the
// database for its thread until it ends.
class Database {
public:
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs fixed SQL without parameters, such as a schema; never text built from input.
    void Execute(std::string_view sql);

private:
    friend class Statement;
    friend class Transaction;

    sqlite3* _db = nullptr;
    std::recursive_mutex _mutex;
    // How many Transactions the thread that holds the mutex has open (they nest).
    int _depth = 0;
};

}  // namespace server
