#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace server {

// Makes commits durable in groups: the database commits without waiting for the disk, and
// this writer's own thread syncs the write-ahead log once for every commit made since its
// last sync, so that commits arriving during one sync all share the next. What waits for a
// commit (its notifications, its answer) is released, in commit order, once a sync holds it.
// A sync that fails releases nothing and is tried again.
class GroupCommit {
public:
    using Released = std::vector<std::function<void()>>;

    // `log` is the file to sync: it may not exist yet, or no longer (then nothing is
    // waiting for it).
    explicit GroupCommit(std::filesystem::path log);
    // Syncs what is committed; what waited for it is dropped, not run.
    ~GroupCommit();
    GroupCommit(const GroupCommit&) = delete;
    GroupCommit& operator=(const GroupCommit&) = delete;

    // Counts one more commit; `released` runs on the sync thread once it is durable.
    // Call in commit order (the database's lock held).
    std::uint64_t Committed(Released released);
    // Blocks until every commit counted so far is durable; false when a sync failed first.
    bool WaitForAll();
    // Blocks until the commits counted so far are durable and everything they release has
    // run, or a sync has failed.
    void Flush();
    // How many syncs the commits so far have taken.
    std::uint64_t Syncs() const;

private:
    struct Pending {
        std::uint64_t Number;
        Released Callbacks;
    };

    void Run();
    bool Sync();

    const std::filesystem::path _log;
    bool _directorySynced = false;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::uint64_t _committed = 0;
    std::uint64_t _durable = 0;
    // Released callbacks that have all run, up to this commit.
    std::uint64_t _delivered = 0;
    std::uint64_t _syncs = 0;
    // The last sync failed.
    bool _failing = false;
    std::deque<Pending> _pending;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace server
