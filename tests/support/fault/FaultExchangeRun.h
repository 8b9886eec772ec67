#pragma once

#include <chrono>
#include <vector>

#include "tests/support/FaultyProxy.h"

// Plays request/notification exchanges between the real client and the real server through a
// FaultyProxy and counts what the faults cost: every request must be processed once by the
// server and every notification delivered once to the client, in order. The client runs on
// the virtual clock; its HTTP runs in real time, so frames are paced by a short real sleep.
class FaultExchangeRun {
public:
    struct Options {
        int exchanges = 150;
        // Requests queued ahead of the notification the client waits for.
        int ahead = 4;
        FaultyProxy::Settings proxy = Mix(1);
        // Real time the exchanges may take in all.
        std::chrono::seconds deadline{60};
    };

    struct Result {
        // Processed once and delivered once.
        int exchanges = 0;
        int lostRequests = 0;
        int lostNotifications = 0;
        int doubledRequests = 0;
        int doubledNotifications = 0;
        // Notifications delivered for the first time, but not right after the one before.
        int outOfOrder = 0;
        std::chrono::duration<double> wallTime{0};
        FaultyProxy::Counts injected;

        int Lost() const { return lostRequests + lostNotifications; }
        int Doubled() const { return doubledRequests + doubledNotifications + outOfOrder; }
    };

    // Every fault on the packet endpoint at a few percent each, mostly short delays with the
    // full 300 ms now and then. Sign-in sees rarer faults and never a 403 (the client would take
    // it for wrong credentials and stop) or a repeat (an old token or another account).
    static FaultyProxy::Settings Mix(std::uint64_t seed);

    explicit FaultExchangeRun(Options options) : _options(options) {}

    // Once per object.
    Result Run();

private:
    void Send(int sequence);
    void OnDelivered(int sequence);

    const Options _options;
    int _sent = 0;
    int _deliveredOnce = 0;
    int _highestDelivered = 0;
    int _outOfOrder = 0;
    // By sequence number, from 1.
    std::vector<int> _deliveries;
};
