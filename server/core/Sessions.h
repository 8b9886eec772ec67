#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "server/core/Notification.h"
#include "server/core/QueueLimits.h"

namespace server {

class Database;

// What the server keeps in memory for each login: the notifications queued for it, the
// poll it has parked and the highest request id processed for it. Thread-safe; game code
// queues notifications for any login with Push. Queued notifications do not survive a
// restart: the client answers the lost connection by asking again for all it shows.
//
// A login's queue is bounded. A client that does not take its notifications, so that the
// queue goes past its limit, has its session ended as by a restart of the server: the queue
// is forgotten, a parked poll is answered empty and `ended` is told, which signs the login
// out; the client signs in again and asks again for all it shows.
class Sessions {
public:
    // Runs on any thread when a parked poll should end; `superseded` when a newer poll of
    // the same login took its place.
    using Waker = std::function<void(bool superseded)>;
    using Ended = std::function<void(const std::string& login)>;

    // Ids are the number of earlier starts in the high 32 bits and a count per login in the
    // low ones, so they keep growing across restarts without a write per notification. With
    // a database, a notification pushed inside a transaction is queued only once that
    // transaction is durable, and dropped when it rolls back.
    explicit Sessions(std::uint32_t start, Database* db = nullptr, QueueLimits limits = {},
                      Ended ended = {});

    void Push(std::string_view login, std::string name, std::string body);

    // While one lives, what is pushed on its thread waits; when it ends it is pushed, in order,
    // after what was pushed past it with PushPast. Ended by an exception, it drops what waits.
    class Deferral {
    public:
        explicit Deferral(Sessions& sessions);
        ~Deferral();
        Deferral(const Deferral&) = delete;
        Deferral& operator=(const Deferral&) = delete;

        // Pushes at once, ahead of what waits.
        void PushPast(std::string_view login, std::string name, std::string body);

    private:
        struct Held {
            std::string Login;
            std::string Name;
            std::string Body;
        };

        Sessions& _sessions;
        Deferral* const _outer;
        const int _exceptions;
        std::vector<Held> _held;
        friend class Sessions;
    };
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
        std::size_t QueuedBytes = 0;
        std::uint32_t Count = 0;
        std::uint64_t LastRequestId = 0;
        std::uint64_t ParkedTicket = 0;
        Waker Parked;
    };

    void Queue(const std::string& login, std::string name, std::string body);
    Session& Find(std::string_view login);
    static std::optional<Notification> After(const Session& session, std::uint64_t last);

    const std::uint64_t _idBase;
    Database* const _db;
    const QueueLimits _limits;
    const Ended _ended;
    std::mutex _mutex;
    std::unordered_map<std::string, Session> _sessions;
};

}  // namespace server
