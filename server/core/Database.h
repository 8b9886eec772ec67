#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "server/core/GroupCommit.h"

struct sqlite3;

namespace server {

// The server's one SQLite file. Every use goes through a Transaction, which holds the
// database for its thread until it ends. A new file is made only where none exists (readable
// by its owner alone); an existing file that is empty, unreadable or damaged is refused with
// a message naming it, never taken for a new one. Commits are made durable in groups (see
// GroupCommit): what must wait for a commit is handed to AfterCommit.
class Database {
public:
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs fixed SQL without parameters, such as a schema; never text built from input.
    void Execute(std::string_view sql);

    // Runs `released` once the transaction open on this thread has committed and is durable,
    // or never when it rolls back; at once when no transaction is open here.
    void AfterCommit(std::function<void()> released);
    // Runs `undo` when the transaction open on this thread, or the part of it opened last,
    // rolls back: still holding the database, after the rollback.
    void OnRollback(std::function<void()> undo);
    // Blocks until every commit so far is durable; false when the disk refused to sync.
    bool WaitForCommits();
    // Blocks until every commit so far is durable and what it released has run.
    void Flush();
    // How many syncs the commits so far have taken.
    std::uint64_t Syncs() const { return _commits->Syncs(); }

private:
    friend class Statement;
    friend class Transaction;

    struct Close {
        void operator()(sqlite3* db) const;
    };
    // How far the lists below reached when a level of Transaction began.
    struct Level {
        std::size_t Released = 0;
        std::size_t Undo = 0;
    };

    static std::unique_ptr<sqlite3, Close> Open(const std::filesystem::path& file);
    static void CreateNew(const std::filesystem::path& file);
    static void Execute(sqlite3* db, std::string_view sql);
    sqlite3* Handle() const { return _db.get(); }
    bool HeldHere() const;

    void Begin();
    void Committed(bool outer);
    void RolledBack(bool outer);

    std::unique_ptr<sqlite3, Close> _db;
    std::unique_ptr<GroupCommit> _commits;
    std::recursive_mutex _mutex;
    // The thread whose Transactions are open, while there are any.
    std::atomic<std::thread::id> _owner;
    // One per open Transaction of the holding thread (they nest).
    std::vector<Level> _levels;
    GroupCommit::Released _released;
    std::vector<std::function<void()>> _undo;
};

}  // namespace server
