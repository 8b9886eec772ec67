#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

// An HTTP proxy on 127.0.0.1 in front of a server on another loopback port, as bad as a poor
// mobile network and a flaky front end together: at random it loses answers, cuts
// connections, answers 403 or 500 itself, holds answers back and serves old answers again.
// Its choices come from a seed, so a run can be made again.
class FaultyProxy {
public:
    // Chances per request; at most one of the faults strikes, the delay comes on top.
    struct Faults {
        // Forwards the request, then closes without passing the server's answer on.
        double dropAnswer = 0;
        double closeBeforeForwarding = 0;
        // Answers 403 itself instead of forwarding.
        double forbidden = 0;
        // Answers 500 itself instead of forwarding.
        double serverError = 0;
        // Serves an earlier answer with a notification, to the same login, instead of
        // forwarding.
        double repeat = 0;
        // An answer waits up to `shortDelay`, or with this chance up to `longDelay`.
        double longDelayChance = 0;
        std::chrono::milliseconds shortDelay{0};
        std::chrono::milliseconds longDelay{300};
    };

    struct Settings {
        // For the packet endpoint.
        Faults packet;
        // For the auth and register endpoints.
        Faults signIn;
        std::uint64_t seed = 1;
    };

    // How often the proxy forwarded a request and how often each fault struck.
    struct Counts {
        int forwarded = 0;
        int droppedAnswers = 0;
        int closedConnections = 0;
        int forbidden = 0;
        int serverErrors = 0;
        int repeated = 0;
        int longDelays = 0;
    };

    FaultyProxy(std::uint16_t upstreamPort, Settings settings);
    ~FaultyProxy();
    FaultyProxy(const FaultyProxy&) = delete;
    FaultyProxy& operator=(const FaultyProxy&) = delete;

    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;
    Counts Injected() const;

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
};
