/*
 * Keeps one Session per login behind a single mutex, creating it on first use. A poll either takes
 * a queued notification or parks a waker, which the next Push or a newer poll removes and runs.
 * Wakers are called after the lock is released, since the mutex is not recursive and a waker may
 * call back into this class.
 */
#include "server/core/Sessions.h"

#include <algorithm>
#include <utility>

namespace server {

// With start 3 the base is 12884901888, and the first id of each login is 12884901889.
Sessions::Sessions(std::uint32_t start) : _idBase(std::uint64_t{start} << 32) {}

void Sessions::Push(std::string_view login, std::string name, std::string body) {
    Waker waker;
    {
        std::lock_guard lock(_mutex);
        Session& session = Find(login);
        session.Queued.push_back({_idBase + ++session.Count, std::move(name), std::move(body)});
        // Emptied under the lock, so a parked waker is run by one caller only. It is not handed
        // the notification, which stays queued until acknowledged.
        waker = std::exchange(session.Parked, nullptr);
        session.ParkedTicket = 0;
    }
    if (waker) waker(false);
}

void Sessions::Acknowledge(std::string_view login, std::uint64_t last) {
    std::lock_guard lock(_mutex);
    auto& queued = Find(login).Queued;
    // Ids grow along the queue, so the first one above `last` ends the search.
    while (!queued.empty() && queued.front().Id <= last)
        queued.pop_front();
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
        std::lock_guard lock(_mutex);
        Session& session = Find(login);
        superseded = std::exchange(session.Parked, nullptr);
        session.ParkedTicket = 0;
        // Looking and parking happen under one lock; otherwise a Push between them would find no
        // waker and the poll would sleep on.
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
    // A late call for an older poll must not remove its successor: with ticket 8 parked, Unpark
    // for 7 changes nothing.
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

// The caller must hold _mutex. The reference stays valid when the map grows, as unordered_map does
// not move its elements.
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
