/*
 * Turns counted commits into durable ones on a background thread. Committed numbers each commit
 * and queues its callbacks; Run takes the newest number as its target, syncs the log without the
 * lock, raises _durable, runs the callbacks and then raises _delivered. Thus _delivered <=
 * _durable <= _committed holds whenever the mutex is free. The waiting methods and the thread
 * share one condition variable, which is why each change wakes all of them.
 */
#include "server/core/GroupCommit.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <string>

#include "engine/platform/Log.h"

namespace server {
namespace {

using namespace std::chrono_literals;

// How long to wait before trying a failed sync again.
constexpr auto RetryPause = 100ms;

// False when the file exists and cannot be synced.
bool SyncFile(const std::filesystem::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    // No log file means there is nothing to sync, which counts as success.
    if (fd < 0) return errno == ENOENT;
    const bool synced = ::fdatasync(fd) == 0;
    if (!synced) {
        engine::Log::Error("cannot sync " + path.string() + ": " + std::strerror(errno));
    }
    ::close(fd);
    return synced;
}

}  // namespace

// The thread starts at once and uses the other members, so _thread has to stay the last one
// declared.
GroupCommit::GroupCommit(std::filesystem::path log)
    : _log(std::move(log)), _thread([this] { Run(); }) {}

GroupCommit::~GroupCommit() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

std::uint64_t GroupCommit::Committed(Released released) {
    std::uint64_t number = 0;
    {
        std::lock_guard lock(_mutex);
        number = ++_committed;
        if (!released.empty()) _pending.push_back({number, std::move(released)});
    }
    _changed.notify_all();
    return number;
}

// Commits made after the call do not lengthen the wait. While the last sync stands as failed, an
// undurable commit gives false at once, without waiting for the retry.
bool GroupCommit::WaitForAll() {
    std::unique_lock lock(_mutex);
    const std::uint64_t number = _committed;
    _changed.wait(lock, [&] { return _durable >= number || _failing; });
    return _durable >= number;
}

// Never call this from a released callback: _delivered rises only after the callback returns, so
// the sync thread would wait for itself.
void GroupCommit::Flush() {
    std::unique_lock lock(_mutex);
    const std::uint64_t number = _committed;
    _changed.wait(lock, [&] { return _delivered >= number || _failing; });
}

std::uint64_t GroupCommit::Syncs() const {
    std::lock_guard lock(_mutex);
    return _syncs;
}

void GroupCommit::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [&] { return _stopping || _durable < _committed; });
        if (_durable == _committed) {
            if (_stopping) return;
            continue;
        }
        // Read before the sync, which may miss later commits. With target 5, commits 6 and 7
        // arriving meanwhile leave _durable at 5, and the next round syncs both at once.
        const std::uint64_t target = _committed;
        lock.unlock();
        const bool synced = Sync();
        lock.lock();
        _failing = !synced;
        if (!synced) {
            _changed.notify_all();
            if (_stopping) return;
            // Only stopping cuts the pause short; new commits just join the retry.
            _changed.wait_for(lock, RetryPause, [&] { return _stopping; });
            continue;
        }
        ++_syncs;
        _durable = target;
        Released ready;
        // Numbers can have gaps, as commits without callbacks are not queued.
        while (!_pending.empty() && _pending.front().Number <= target) {
            for (auto& callback : _pending.front().Callbacks)
                ready.push_back(std::move(callback));
            _pending.pop_front();
        }
        _changed.notify_all();
        if (_stopping) return;
        // In commit order, and before the next group is looked at, so that what one commit
        // releases never overtakes what an earlier one released.
        lock.unlock();
        // Run without the lock, so that a callback may itself commit and reach Committed.
        for (auto& callback : ready) {
            try {
                callback();
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("after a commit: ") + e.what());
            }
        }
        lock.lock();
        _delivered = target;
        _changed.notify_all();
    }
}

// The directory is synced once too, so that the log's own name survives a crash.
bool GroupCommit::Sync() {
    if (!SyncFile(_log, O_RDONLY)) return false;
    if (!_directorySynced) {
        _directorySynced =
            SyncFile(_log.parent_path().empty() ? "." : _log.parent_path(), O_RDONLY | O_DIRECTORY);
    }
    return true;
}

}  // namespace server
