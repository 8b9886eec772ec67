#pragma once

#include <mutex>

namespace server {

class Database;

// One all-or-nothing change of the database, holding it for the calling thread until it
// ends. A Transaction opened while another is open on the same thread becomes a part of
// it: its changes go or stay with the outer one.
class Transaction {
public:
    explicit Transaction(Database& db);
    // Rolls back unless committed.
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& _db;
    std::unique_lock<std::recursive_mutex> _lock;
    bool _nested = false;
    bool _open = true;
};

}  // namespace server
