// Ten thousand request/notification exchanges between the real client and the real server
// through a proxy that loses, refuses, delays and repeats answers at random: each must be
// processed once and delivered once, in order. A whole run with a plain main; the Google
// Benchmark options that scripts/bench.sh passes to every benchmark are ignored.
#include <chrono>
#include <cstdio>

#include "SmokeRun.h"
#include "tests/support/fault/FaultExchangeRun.h"

int main() {
    using namespace std::chrono_literals;
    const int Exchanges = SmokeRun() ? 20 : 10000;
    FaultExchangeRun run(
        {.exchanges = Exchanges, .proxy = FaultExchangeRun::Mix(2000), .deadline = 1200s});
    const FaultExchangeRun::Result result = run.Run();

    const FaultyProxy::Counts& injected = result.injected;
    std::printf("%d of %d exchanges in %.1f s real time\n", result.exchanges, Exchanges,
                result.wallTime.count());
    std::printf(
        "proxy: %d forwarded, %d answers dropped, %d connections closed, %d answered 403, "
        "%d answered 500, %d answers repeated, %d long delays\n",
        injected.forwarded, injected.droppedAnswers, injected.closedConnections, injected.forbidden,
        injected.serverErrors, injected.repeated, injected.longDelays);
    std::printf(
        "lost: %d requests, %d notifications; doubled: %d requests, %d notifications, "
        "%d out of order\n",
        result.lostRequests, result.lostNotifications, result.doubledRequests,
        result.doubledNotifications, result.outOfOrder);
    std::printf("figure fault_exchanges %d count\n", result.exchanges);
    std::printf("figure fault_lost %d count\n", result.Lost());
    std::printf("figure fault_doubled %d count\n", result.Doubled());
    return 0;
}
