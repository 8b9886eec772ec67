// One game server under load over loopback HTTP, with a plain main; the Google Benchmark
// options that scripts/bench.sh passes to every benchmark are ignored.
//
// Parked polls: many logins each park one poll at once; a poll counts as held when the
// server answers it empty no sooner than the hold time and no later than a small margin
// after it, the last poll having been sent by then.
//
// Bot battles: pairs of players found for each other by the matchmaking play whole battles,
// each side picking its turn from the state it received. For every turn, the time from
// request to answer runs from the start of the HTTP POST that carries the RequestTurn to the
// arrival of the first NotificationStateChanged with a later CurrentTurn for that player,
// whether it is the answer to that very POST or comes on a later poll. Each player keeps one
// poll parked at the server all along, as the game's client does: a packet goes out on a new
// poll, which ends the parked one.
//
// A turn never answered by the deadline counts as a failure, and as slower than every answered
// one: it is printed, and it is in the percentile, never left out.
//
// Busy disk: the same bot battles again, while a writer of the benchmark's own writes and syncs
// a file in a loop beside the server's database.
//
// Connections are opened at most ten a millisecond, and each part stops at its deadline,
// reporting what had completed by then. The server keeps its data in the temporary directory
// (TMPDIR) and syncs every turn to it before answering, so the disk's sync time is part of
// the figures.
#include <sys/resource.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "SmokeRun.h"
#include "protocol/data/StringExtenstions.h"
#include "protocol/json/Json.h"
#include "protocol/packets/game/NotificationJoinedGame.h"
#include "protocol/packets/game/NotificationStateChanged.h"
#include "protocol/packets/game/NotificationUserGameChanged.h"
#include "protocol/packets/game/RequestJoinGame.h"
#include "protocol/packets/game/RequestTurn.h"
#include "protocol/packets/lobby/RequestFindGame.h"
#include "server/core/EmbeddedServer.h"
#include "server/game/rules/SplitMix64.h"
#include "tests/support/http/HttpBatch.h"
#include "tests/support/http/HttpLogin.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A smoke run parks a few polls briefly and plays one battle without thinking.
const bool Smoke = SmokeRun();
const std::size_t Polls = Smoke ? 10 : 600;
const std::size_t Battles = Smoke ? 1 : 100;
const std::chrono::milliseconds HoldTime = Smoke ? 200ms : 2000ms;
constexpr auto HoldMargin = 100ms;
const std::chrono::seconds BattlesDeadline = Smoke ? 10s : 60s;
constexpr std::size_t ConnectionsPerMillisecond = 10;
// Players on threads of their own, each opening at most one connection a millisecond.
constexpr std::size_t Shards = ConnectionsPerMillisecond;
// A player thinks this long, and up to ThinkSpread milliseconds longer, before its turn.
const std::chrono::milliseconds ThinkMin = Smoke ? 0ms : 200ms;
const std::uint32_t ThinkSpread = Smoke ? 1 : 600;

double Milliseconds(Clock::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

// Lets at most `perMillisecond` transfers start in each millisecond, driving the batch while
// it waits and keeping the indices of the transfers that finish meanwhile.
class Pace {
public:
    Pace(HttpBatch& batch, std::vector<std::size_t>& finished, std::size_t perMillisecond)
        : _batch(batch), _finished(finished), _perMillisecond(perMillisecond) {}

    void BeforeStart() {
        if (_started++ % _perMillisecond != 0) return;
        while (Clock::now() < _slot) {
            for (std::size_t index : _batch.Run(0ms))
                _finished.push_back(index);
        }
        _slot = Clock::now() + 1ms;
    }

private:
    HttpBatch& _batch;
    std::vector<std::size_t>& _finished;
    const std::size_t _perMillisecond;
    std::size_t _started = 0;
    Clock::time_point _slot = Clock::now();
};

std::size_t HeldPolls(const std::string& baseUrl) {
    std::vector<HttpLogin> logins;
    for (std::size_t i = 0; i < Polls; ++i)
        logins.emplace_back(baseUrl);

    HttpBatch batch;
    std::vector<std::size_t> finished;
    std::vector<Clock::time_point> sent(Polls);
    std::vector<Clock::time_point> answered(Polls);
    Pace pace(batch, finished, ConnectionsPerMillisecond);
    for (std::size_t i = 0; i < Polls; ++i) {
        pace.BeforeStart();
        sent[i] = Clock::now();
        batch.Start(logins[i].PacketUrl(), logins[i].PollHeaders(), "");
    }
    const Clock::time_point allSent = Clock::now();
    for (std::size_t index : finished)
        answered[index] = allSent;
    const Clock::time_point deadline = allSent + HoldTime + 2 * HoldMargin;
    while (batch.Finished() < Polls && Clock::now() < deadline) {
        const std::vector<std::size_t> done = batch.Run(10ms);
        const Clock::time_point at = Clock::now();
        for (std::size_t index : done)
            answered[index] = at;
    }

    std::size_t held = 0;
    Clock::duration longest{};
    for (std::size_t i = 0; i < Polls; ++i) {
        if (!batch.Done(i)) continue;
        const HttpBatch::Answer& answer = batch.Result(i);
        const Clock::duration waited = answered[i] - sent[i];
        longest = std::max(longest, waited);
        if (answer.Status == 200 && !answer.Header("Notification") && answer.Body.empty() &&
            waited >= HoldTime && waited <= HoldTime + HoldMargin && answered[i] >= allSent) {
            ++held;
        }
    }
    std::printf(
        "parked polls: %zu of %zu held for %.0f ms and answered empty; %zu answered, "
        "longest wait %.1f ms; sending all took %.1f ms\n",
        held, Polls, Milliseconds(HoldTime), batch.Finished(), Milliseconds(longest),
        Milliseconds(allSent - sent.front()));
    return held;
}

// Some of the players of the bot battles, all driven on one thread through one batch. Each
// player thinks a while before its turn, as the server's own bot does, so that the turns of
// the battles spread out as in play instead of arriving all at once.
class BattleShard {
public:
    struct Player {
        Player(HttpLogin login, std::uint64_t seed) : Login(std::move(login)), Random(seed) {}

        HttpLogin Login;
        // Picks the turns and how long each is thought about.
        server::SplitMix64 Random;
        // The transfer that stands for the poll parked at the server.
        std::size_t Current = 0;
        bool InGame = false;
        bool Ended = false;
        // The CurrentTurn of the state last played on.
        std::int32_t PlayedOn = -1;
        // The turn picked, and when it is to go out once thought about.
        RequestTurn Planned;
        std::optional<Clock::time_point> TurnDue;
        // When the turn waiting for its state went out.
        std::optional<Clock::time_point> TurnSent;
    };

    explicit BattleShard(std::vector<Player> players) : _players(std::move(players)) {}

    void Run(Clock::time_point deadline) {
        std::vector<std::size_t> early;
        Pace pace(_batch, early, 1);
        for (std::size_t i = 0; i < _players.size(); ++i) {
            pace.BeforeStart();
            Send(i, RequestFindGame{GameType::Normal});
        }
        Take(early, Clock::now());
        while (Ended() < _players.size() && Clock::now() < deadline) {
            const std::vector<std::size_t> done = _batch.Run(UntilNextTurn());
            Take(done, Clock::now());
            SendDueTurns();
        }
    }

    std::size_t Ended() const {
        return static_cast<std::size_t>(std::count_if(_players.begin(), _players.end(),
                                                      [](const Player& p) { return p.Ended; }));
    }
    std::size_t Unanswered() const {
        return static_cast<std::size_t>(
            std::count_if(_players.begin(), _players.end(),
                          [](const Player& p) { return p.TurnSent.has_value(); }));
    }
    const std::vector<Clock::duration>& TurnTimes() const { return _turnTimes; }
    std::size_t Failures() const { return _failures; }

private:
    template <typename Request>
    void Send(std::size_t player, const Request& request) {
        HttpLogin& login = _players[player].Login;
        Started(player, _batch.Start(login.PacketUrl(), login.RequestHeaders(Request::PacketName),
                                     Json<Request>::Write(request)));
    }

    void Poll(std::size_t player) {
        const HttpLogin& login = _players[player].Login;
        Started(player, _batch.Start(login.PacketUrl(), login.PollHeaders(), ""));
    }

    void Started(std::size_t player, std::size_t transfer) {
        _owners.resize(transfer + 1);
        _owners[transfer] = player;
        _players[player].Current = transfer;
    }

    void Take(const std::vector<std::size_t>& transfers, Clock::time_point arrived) {
        for (std::size_t transfer : transfers) {
            const std::size_t player = _owners[transfer];
            const HttpBatch::Answer& answer = _batch.Result(transfer);
            if (answer.Status != 200) {
                ++_failures;
            } else if (auto notification = _players[player].Login.Take(answer)) {
                OnNotification(player, *notification, arrived);
            }
            if (_players[player].Current == transfer && !_players[player].Ended) Poll(player);
        }
    }

    void OnNotification(std::size_t player, const server::Notification& notification,
                        Clock::time_point arrived) {
        Player& self = _players[player];
        if (notification.Name == NotificationUserGameChanged::PacketName) {
            NotificationUserGameChanged changed;
            Json<NotificationUserGameChanged>::Read(notification.Body, changed);
            if (IsEmptyGuid(changed.GameId)) {
                self.Ended = self.InGame;
            } else if (!self.InGame) {
                self.InGame = true;
                Send(player, RequestJoinGame{});
            }
        } else if (notification.Name == NotificationJoinedGame::PacketName) {
            NotificationJoinedGame joined;
            Json<NotificationJoinedGame>::Read(notification.Body, joined);
            OnState(self, joined.State, arrived);
        } else if (notification.Name == NotificationStateChanged::PacketName) {
            NotificationStateChanged changed;
            Json<NotificationStateChanged>::Read(notification.Body, changed);
            OnState(self, changed.State, arrived);
        }
    }

    // Picks a legal turn, deterministically from the player's seed, to be sent once thought.
    void OnState(Player& self, const State& state, Clock::time_point arrived) {
        if (self.TurnSent && state.CurrentTurn > self.PlayedOn) {
            _turnTimes.push_back(arrived - *self.TurnSent);
            self.TurnSent.reset();
        }
        const auto& turns = state.PlayerState.AvailableTurns;
        if (state.PlayerState.CurrentPlayerId != self.Login.Login() || turns.empty() ||
            state.CurrentTurn <= self.PlayedOn) {
            return;
        }
        self.PlayedOn = state.CurrentTurn;
        self.Planned = {
            static_cast<std::int32_t>(self.Random.Below(static_cast<std::uint32_t>(turns.size()))),
            static_cast<std::int32_t>(self.Random.Below(4))};
        self.TurnDue =
            arrived + ThinkMin + std::chrono::milliseconds(self.Random.Below(ThinkSpread));
    }

    std::chrono::milliseconds UntilNextTurn() const {
        const Clock::time_point now = Clock::now();
        std::chrono::milliseconds wait = 10ms;
        for (const Player& player : _players) {
            if (!player.TurnDue) continue;
            wait = std::min(
                wait,
                std::max(0ms, std::chrono::ceil<std::chrono::milliseconds>(*player.TurnDue - now)));
        }
        return wait;
    }

    void SendDueTurns() {
        for (std::size_t i = 0; i < _players.size(); ++i) {
            Player& player = _players[i];
            if (!player.TurnDue || *player.TurnDue > Clock::now()) continue;
            player.TurnDue.reset();
            player.TurnSent = Clock::now();
            Send(i, player.Planned);
        }
    }

    HttpBatch _batch;
    std::vector<Player> _players;
    // The player of each transfer.
    std::vector<std::size_t> _owners;
    std::vector<Clock::duration> _turnTimes;
    std::size_t _failures = 0;
};

// Writes and syncs a file in a loop on a thread of its own while it lives.
class BusyDisk {
public:
    explicit BusyDisk(const std::filesystem::path& file)
        : _file(file), _thread([this] { Run(); }) {}
    ~BusyDisk() {
        _stop = true;
        _thread.join();
        std::filesystem::remove(_file);
    }
    BusyDisk(const BusyDisk&) = delete;
    BusyDisk& operator=(const BusyDisk&) = delete;

    std::size_t Syncs() const { return _syncs; }

private:
    static constexpr std::size_t Block = 64 * 1024;
    // The file starts over at this size, so that it does not fill the disk.
    static constexpr off_t Largest = 64 << 20;

    void Run() {
        const int fd = ::open(_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return;
        const std::vector<char> block(Block, 'w');
        off_t at = 0;
        while (!_stop) {
            if (::pwrite(fd, block.data(), block.size(), at) < 0) break;
            ::fsync(fd);
            ++_syncs;
            at = at + static_cast<off_t>(Block) >= Largest ? 0 : at + static_cast<off_t>(Block);
        }
        ::close(fd);
    }

    const std::filesystem::path _file;
    std::atomic<bool> _stop{false};
    std::atomic<std::size_t> _syncs{0};
    std::thread _thread;
};

// Registers the players, then plays the battles on as many threads as there are shards, each
// opening at most one connection a millisecond.
double BotBattlesP99(const std::string& baseUrl, const char* what) {
    std::vector<std::vector<BattleShard::Player>> players(Shards);
    for (std::size_t i = 0; i < 2 * Battles; ++i)
        players[i % Shards].emplace_back(HttpLogin(baseUrl), i);
    // Each with a batch of its own, which stays where it is.
    std::deque<BattleShard> shards;
    for (auto& some : players)
        shards.emplace_back(std::move(some));

    const Clock::time_point start = Clock::now();
    std::vector<std::thread> threads;
    for (BattleShard& shard : shards)
        threads.emplace_back([&shard, deadline = start + BattlesDeadline] { shard.Run(deadline); });
    for (std::thread& thread : threads)
        thread.join();
    const Clock::duration took = Clock::now() - start;

    std::vector<Clock::duration> times;
    std::size_t ended = 0;
    std::size_t unanswered = 0;
    std::size_t failures = 0;
    for (const BattleShard& shard : shards) {
        times.insert(times.end(), shard.TurnTimes().begin(), shard.TurnTimes().end());
        ended += shard.Ended();
        unanswered += shard.Unanswered();
        failures += shard.Failures();
    }
    const std::size_t answered = times.size();
    std::sort(times.begin(), times.end());
    times.insert(times.end(), unanswered, Clock::duration::max());
    const auto at = [&](double share) {
        if (times.empty()) return 0.0;
        const auto rank = static_cast<std::size_t>(share * static_cast<double>(times.size()));
        const Clock::duration time = times[std::min(rank, times.size() - 1)];
        return time == Clock::duration::max() ? std::numeric_limits<double>::infinity()
                                              : Milliseconds(time);
    };
    std::printf(
        "%s: %zu of %zu ended in %.1f s; %zu turns answered (p50 %.2f ms, p99 %.2f ms, "
        "max %.2f ms); %zu turns never answered, counted as failures; %zu failed exchanges\n",
        what, ended / 2, Battles, std::chrono::duration<double>(took).count(), answered, at(0.5),
        at(0.99), answered == 0 ? 0.0 : Milliseconds(times[answered - 1]), unanswered, failures);
    return at(0.99);
}

// Each connection is a descriptor at both ends, both in this process.
void AllowManyConnections() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

int main() {
    AllowManyConnections();
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("vestrik-load-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    {
        server::ServerSettings settings;
        settings.HoldTime = HoldTime;
        settings.PasswordCost = 4;
        settings.Seed = 11;
        // Every player registers from the same address.
        settings.Registrations.Burst = static_cast<int>(Polls + 4 * Battles);
        server::GameSettings game;
        // The bot would join a lone seeker only after the whole run.
        game.Battles.Estimate = BattlesDeadline;
        server::EmbeddedServer server(data, server::GameService::Factory(game), settings);

        std::printf("figure parked_polls %zu count\n", HeldPolls(server.BaseUrl()));
        std::printf("figure bot_battles_p99_ms %.3g ms\n",
                    BotBattlesP99(server.BaseUrl(), "bot battles"));
        BusyDisk disk(data / "busy-writer");
        const double busy = BotBattlesP99(server.BaseUrl(), "bot battles on a busy disk");
        std::printf("busy writer: %zu syncs meanwhile\n", disk.Syncs());
        std::printf("figure bot_battles_busy_disk_p99_ms %.3g ms\n", busy);
    }
    std::filesystem::remove_all(data);
    return 0;
}
