#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;

namespace server {

class Database;

// One prepared SQL statement; values from outside only ever reach it as bound parameters.
// Use it while a Transaction is open on the same thread.
class Statement {
public:
    Statement(Database& db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1.
    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, std::span<const unsigned char> bytes);

    // True while a row is ready; false once the statement has run to its end.
    bool Step();
    // Columns count from 0.
    std::int64_t Integer(int column) const;
    std::string Text(int column) const;
    std::vector<unsigned char> Blob(int column) const;

private:
    void Check(int result) const;

    Database& _db;
    sqlite3_stmt* _statement = nullptr;
};

}  // namespace server
