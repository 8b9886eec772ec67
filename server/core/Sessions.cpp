/*
 * Carries notifications from game code to the polls of each login. A push can wait twice, in the
 * thread's Deferral and then for the database's commit, before Queue numbers it and wakes the
 * parked poll. The waker carries no notification, so a woken poll has to ask again, and what it
 * reads stays queued until Acknowledge. One mutex guards all sessions; wakers and the ended
 * callback run after it is released.
 */
#include "server/core/Sessions.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/platform/Log.h"
#include "server/core/Database.h"

namespace server {

// The start count is widened before the shift, as shifting a 32-bit value by 32 is undefined. With
// start 2 the base is 8589934592 and a login's first id 8589934593.
Sessions::Sessions(std::uint32_t start, Database* db, QueueLimits limits, Ended ended)
    : _idBase(std::uint64_t{start} << 32), _db(db), _limits(limits), _ended(std::move(ended)) {}

namespace {

// The deferral that holds this thread's pushes, if any.
thread_local Sessions::Deferral* Deferring = nullptr;

}  // namespace

// Deferrals nest: each remembers the one it replaces, and the count of exceptions in flight lets
// the destructor tell a new exception from one that was already unwinding.
Sessions::Deferral::Deferral(Sessions& sessions)
    : _sessions(sessions), _outer(Deferring), _exceptions(std::uncaught_exceptions()) {
    Deferring = this;
}

Sessions::Deferral::~Deferral() {
    // Restored first, so that the pushes below are not held by this dying deferral; with an outer
    // one for the same Sessions they wait there instead.
    Deferring = _outer;
    if (std::uncaught_exceptions() > _exceptions) return;
    for (Held& held : _held)
        _sessions.Push(held.Login, std::move(held.Name), std::move(held.Body));
}

void Sessions::Deferral::PushPast(std::string_view login, std::string name, std::string body) {
    Deferring = _outer;
    _sessions.Push(login, std::move(name), std::move(body));
    Deferring = this;
}

void Sessions::Push(std::string_view login, std::string name, std::string body) {
    // A deferral holds back pushes to its own Sessions, not those to another instance.
    if (Deferring && &Deferring->_sessions == this) {
        Deferring->_held.push_back({std::string(login), std::move(name), std::move(body)});
        return;
    }
    if (!_db) {
        Queue(std::string(login), std::move(name), std::move(body));
        return;
    }
    // The callback may outlive the caller's view of the login, so it owns copies of all three
    // strings.
    _db->AfterCommit(
        [this, login = std::string(login), name = std::move(name),
         body = std::move(body)]() mutable { Queue(login, std::move(name), std::move(body)); });
}

void Sessions::Queue(const std::string& login, std::string name, std::string body) {
    Waker waker;
    bool ended = false;
    {
        std::lock_guard lock(_mutex);
        Session& session = Find(login);
        session.QueuedBytes += body.size();
        // Ids rise within a queue, which Acknowledge and After rely on to stop at the first match.
        session.Queued.push_back({_idBase + ++session.Count, std::move(name), std::move(body)});
        // Exactly at the limit is still allowed. Past it the new notification goes too, but Count
        // stays, so later ids keep growing.
        if (session.Queued.size() > _limits.Notifications || session.QueuedBytes > _limits.Bytes) {
            ended = true;
            session.Queued.clear();
            session.QueuedBytes = 0;
        }
        waker = std::exchange(session.Parked, nullptr);
        session.ParkedTicket = 0;
    }
    // Called without the lock, because a waker that comes back into this class would deadlock on
    // the mutex.
    if (waker) waker(ended);
    if (ended) {
        engine::Log::Warning("the session of " + login +
                             " ended: it left too many notifications untaken");
        if (_ended) _ended(login);
    }
}

void Sessions::Acknowledge(std::string_view login, std::uint64_t last) {
    std::lock_guard lock(_mutex);
    Session& session = Find(login);
    while (!session.Queued.empty() && session.Queued.front().Id <= last) {
        session.QueuedBytes -= session.Queued.front().Body.size();
        session.Queued.pop_front();
    }
}

std::optional<Notification> Sessions::Next(std::string_view login, std::uint64_t last) {
    std::lock_guard lock(_mutex);
    return After(Find(login), last);
}

std::optional<Notification> Sessions::TakeOrPark(std::string_view login, std::uint64_t last,
                                                 std::uint64_t ticket, Waker waker) {
    Waker superseded;
    std::optional<Notification> next;
    {
        // Looking and parking share one lock, so a push cannot slip in between and leave the poll
        // asleep.
        std::lock_guard lock(_mutex);
        Session& session = Find(login);
        superseded = std::exchange(session.Parked, nullptr);
        session.ParkedTicket = 0;
        next = After(session, last);
        if (!next) {
            session.Parked = std::move(waker);
            session.ParkedTicket = ticket;
        }
    }
    if (superseded) superseded(true);
    return next;
}

void Sessions::Unpark(std::string_view login, std::uint64_t ticket) {
    std::lock_guard lock(_mutex);
    Session& session = Find(login);
    // A poll that was woken or replaced no longer matches, so its late timeout cannot remove a
    // newer one.
    if (session.ParkedTicket != ticket) return;
    session.Parked = nullptr;
    session.ParkedTicket = 0;
}

std::uint64_t Sessions::LastRequestId(std::string_view login) {
    std::lock_guard lock(_mutex);
    return Find(login).LastRequestId;
}

void Sessions::RaiseLastRequestId(std::string_view login, std::uint64_t id) {
    std::lock_guard lock(_mutex);
    Session& session = Find(login);
    session.LastRequestId = std::max(session.LastRequestId, id);
}

// Adds an empty session for a new login. The caller holds _mutex; the reference stays valid when
// the map grows.
Sessions::Session& Sessions::Find(std::string_view login) {
    return _sessions.try_emplace(std::string(login)).first->second;
}

std::optional<Notification> Sessions::After(const Session& session, std::uint64_t last) {
    const auto found = std::find_if(session.Queued.begin(), session.Queued.end(),
                                    [last](const Notification& n) { return n.Id > last; });
    if (found == session.Queued.end()) return std::nullopt;
    return *found;
}

}  // namespace server
