/*
 * Runs numbered exchanges between a real client and a real server through the faulty proxy and
 * counts which were lost, doubled or out of order. Each request carries its number as the new
 * name, and the number in the answering notification identifies the exchange. Run sends the first
 * few, after which OnDelivered sends one more for each first delivery until all are out. At the
 * end the server's log and the client's delivery counts are compared number by number.
 */
#include "tests/support/fault/FaultExchangeRun.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>
#include <thread>

#include "client/net/ClientConfigurator.h"
#include "client/net/LPClient.h"
#include "client/net/LPClientImpl.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/VirtualClock.h"
#include "engine/platform/Log.h"
#include "protocol/packets/lobby/NotificationNameChanged.h"
#include "protocol/packets/lobby/RequestChangeName.h"
#include "server/core/Server.h"
#include "tests/support/client/TestStorage.h"
#include "tests/support/fault/SequenceService.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Long enough for a late repeat to show up after the last exchange.
constexpr auto Afterwards = 300ms;

// The log at Info writes every packet; errors still show.
class QuietLog {
public:
    // Remembers the level in force so that the destructor can restore it. Run creates this object
    // first, so the level returns only after server and client are gone.
    QuietLog() : _previous(engine::Log::MinimumLevel()) {
        engine::Log::SetMinimumLevel(engine::Log::Level::Warning);
    }
    ~QuietLog() { engine::Log::SetMinimumLevel(_previous); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    engine::Log::Level _previous;
};

}  // namespace

FaultyProxy::Settings FaultExchangeRun::Mix(std::uint64_t seed) {
    FaultyProxy::Settings settings;
    // The five faults add up to 0.15, so about 15 in 100 packet requests are hit; a long delay is
    // drawn separately.
    settings.packet = {.dropAnswer = 0.03,
                       .closeBeforeForwarding = 0.03,
                       .forbidden = 0.02,
                       .serverError = 0.03,
                       .repeat = 0.04,
                       .longDelayChance = 0.05,
                       .shortDelay = 5ms,
                       .longDelay = 300ms};
    // The chances of forbidden and repeat keep their default of 0 here.
    settings.signIn = {.dropAnswer = 0.02,
                       .closeBeforeForwarding = 0.02,
                       .serverError = 0.02,
                       .longDelayChance = 0.05,
                       .shortDelay = 5ms,
                       .longDelay = 300ms};
    settings.seed = seed;
    return settings;
}

FaultExchangeRun::Result FaultExchangeRun::Run() {
    const QuietLog quiet;
    // Declared before the server, whose data lies in this directory, so the directory is removed
    // only after the server is destroyed.
    TestStorage storage;
    SequenceService* service = nullptr;
    server::ServerSettings serverSettings;
    serverSettings.DataDirectory = storage.directory.Path() / "server";
    serverSettings.PasswordCost = 4;
    serverSettings.Threads = 2;
    server::Server server(serverSettings, [&service](const server::ServiceContext& context) {
        auto made = std::make_unique<SequenceService>(context);
        // Keeps a plain pointer for reading the log after the run; ownership goes to the server
        // with the return.
        service = made.get();
        return made;
    });
    FaultyProxy proxy(server.Port(), _options.proxy);
    // Must be set before Connect, so that the client talks to the proxy and not to the server
    // directly.
    storage.settings->Set(ClientConfigurator::ServerUrlKey, proxy.BaseUrl());

    Result result;
    {
        engine::Runtime runtime(std::make_unique<engine::VirtualClock>(1.0 / 60.0));
        LPClient::Connect(ClientConfigurator::Instance());
        engine::SceneManager::FindObjectOfType<LPClientImpl>()
            ->RegisterNotificationProcessor<NotificationNameChanged>(
                [this](NotificationNameChanged packet) {
                    // A name that is no number leaves this at 0, which OnDelivered counts as out
                    // of order.
                    int sequence = 0;
                    const std::string& name = packet.Name;
                    std::from_chars(name.data(), name.data() + name.size(), sequence);
                    OnDelivered(sequence);
                });

        // Sized one larger so that sequence numbers, which start at 1, index it directly. It must
        // be ready before the first Send, as deliveries write to it.
        _deliveries.assign(_options.exchanges + 1, 0);
        // Send advances _sent, which ends the loop. With ahead 3 and 10 exchanges, 1 to 3 go out
        // now and the first delivery releases 4.
        while (_sent < std::min(_options.ahead, _options.exchanges))
            Send(_sent + 1);
        const auto start = Clock::now();
        const auto runFrame = [&runtime] {
            runtime.Loop().RunFrame();
            // Gives the server and proxy threads time between frames. The deadline is real time,
            // not the runtime's virtual clock.
            std::this_thread::sleep_for(1ms);
        };
        while (_deliveredOnce < _options.exchanges && Clock::now() - start < _options.deadline)
            runFrame();
        // Taken before the extra waiting below, so that it measures only the exchanges.
        result.wallTime = Clock::now() - start;
        for (const auto end = Clock::now() + Afterwards; Clock::now() < end;)
            runFrame();
        LPClient::Disconnect();
        runtime.Loop().RunFrame();
    }

    std::vector<int> processed(_options.exchanges + 1, 0);
    for (const SequenceService::Processed& request : service->Log()) {
        if (request.sequence >= 1 && request.sequence <= _options.exchanges)
            ++processed[request.sequence];
    }
    for (int sequence = 1; sequence <= _options.exchanges; ++sequence) {
        const int times = processed[sequence];
        const int delivered = _deliveries[sequence];
        result.lostRequests += times == 0;
        result.lostNotifications += delivered == 0;
        // Counts the surplus: a request processed three times adds 2, one processed once or never
        // adds 0.
        result.doubledRequests += std::max(0, times - 1);
        result.doubledNotifications += std::max(0, delivered - 1);
        // An exchange counts as good only if it was processed exactly once and delivered exactly
        // once.
        result.exchanges += times == 1 && delivered == 1;
    }
    result.outOfOrder = _outOfOrder;
    result.injected = proxy.Injected();
    return result;
}

void FaultExchangeRun::Send(int sequence) {
    _sent = sequence;
    LPClient::SendPacket(RequestChangeName{std::to_string(sequence)});
}

void FaultExchangeRun::OnDelivered(int sequence) {
    if (sequence < 1 || sequence > _options.exchanges) {
        ++_outOfOrder;
        return;
    }
    // A repeat is only counted; returning here keeps it from sending another request or counting
    // as out of order.
    if (++_deliveries[sequence] > 1) return;
    ++_deliveredOnce;
    // Compares with the highest number so far, so one swap counts twice: in 1, 3, 2, 4 both 3 and
    // 2 are out of order, and 4 is in order again.
    if (sequence != _highestDelivered + 1) ++_outOfOrder;
    _highestDelivered = std::max(_highestDelivered, sequence);
    // Sent from the processor, so the poll after this one carries it and none is given up.
    if (_sent < _options.exchanges) Send(_sent + 1);
}
