#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/core/Notification.h"

namespace server {

// What the server keeps in memory for each login: the notifications queued for it, the
// poll it has parked and the highest request id processed for it. Thread-safe; game code
// queues notifications for any login with Push. Queued notifications do not survive a
// restart: the client answers the lost connection by asking again for all it shows.
class Sessions {
public:
    // Runs on any thread when a parked poll should end; `superseded` when a newer poll of
    // the same login took its place.
    using Waker = std::function<void(bool superseded)>;

    // Ids are the number of earlier starts in the high 32 bits and a count per login in the
    // low ones, so they keep growing across restarts without a write per notification.
    explicit Sessions(std::uint32_t start);

    void Push(std::string_view login, std::string name, std::string body);
    // Forgets the notifications the client has taken: those with ids up to `last`.
    void Acknowledge(std::string_view login, std::uint64_t last);
    // The oldest queued notification with an id greater than `last`.
    std::optional<Notification> Next(std::string_view login, std::uint64_t last);
    // Ends the poll parked for the login before, then returns Next; when there is nothing,
    // parks `waker` under `ticket` in its place.
    std::optional<Notification> TakeOrPark(std::string_view login, std::uint64_t last,
                                           std::uint64_t ticket, Waker waker);
    // Takes the parked poll away if it is still the one under `ticket`.
    void Unpark(std::string_view login, std::uint64_t ticket);

    std::uint64_t LastRequestId(std::string_view login);
    // Never lowers the value: a late writer with an older id changes nothing.
    void RaiseLastRequestId(std::string_view login, std::uint64_t id);

private:
    struct Session {
        std::deque<Notification> Queued;
        std::uint32_t Count = 0;
        std::uint64_t LastRequestId = 0;
        std::uint64_t ParkedTicket = 0;
        Waker Parked;
    };

    Session& Find(std::string_view login);
    static std::optional<Notification> After(const Session& session, std::uint64_t last);

    const std::uint64_t _idBase;
    std::mutex _mutex;
    std::unordered_map<std::string, Session> _sessions;
};

}  // namespace server
