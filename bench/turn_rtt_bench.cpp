// A turn's round trip on the local server whose bot answers at once, headless, on the real
// clock: from the confirmation that sends the turn request to the battle controller taking the
// next state, over the turns of battles the game plays by itself. Battles play their animations
// in real time, so several games run at once, each a process of its own with its own local
// server and data directory, and their turns are counted together.
//
// Drawn offscreen, a frame here takes as long as the software fill of its pixels (about 27 ms
// for a battle on this kind of machine, where a phone's graphics chip takes a millisecond or
// two), and the round trip is a frame's length. A second round draws into one pixel, so that
// the frames come at 60 Hz as on a phone, and tells what the loop itself gives.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "FreshDirectory.h"
#include "SmokeRun.h"
#include "app/host/GameHost.h"
#include "client/battle/view/MoveToken.h"
#include "engine/core/Subscription.h"
#include "engine/platform/Log.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* GameArgument = "--game";
// Games at once unless VESTRIK_TURN_RTT_GAMES says otherwise; drawing into one pixel takes
// little of a core, so twice as many then.
constexpr int DefaultGames = 4;

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

int Games(bool nullOutput) {
    if (SmokeRun()) return 1;
    const char* value = std::getenv("VESTRIK_TURN_RTT_GAMES");
    const int games = value ? std::atoi(value) : DefaultGames;
    return std::max(1, games) * (nullOutput ? 2 : 1);
}

// One game: plays battles until it is stopped, and prints a line "turn MS" for each turn's
// round trip and "battle" for each battle played.
int PlayOneGame(int seed, bool nullOutput) {
    // A game outlives no benchmark that was stopped.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    engine::Log::SetMinimumLevel(engine::Log::Level::Warning);
    const std::filesystem::path directory = FreshDirectory("turn-rtt");
    int exitCode = 0;
    try {
        GameHost::Options options;
        options.headless = true;
        options.nullOutput = nullOutput;
        // A smoke run hurries through the lobby and the battle's animations.
        options.virtualClock = SmokeRun();
        options.dataDirectory = directory;
        options.localGame.TutorialCompleted = true;
        options.localGame.Battles.BotThinkDelay = std::chrono::milliseconds(0);
        // The bot joins at once: the battles come one after the other.
        options.localGame.Battles.Estimate = std::chrono::milliseconds(0);
        options.localGame.Battles.BotJoinDelay = std::chrono::milliseconds(0);
        options.autoplay = 1'000'000;
        options.autoplaySeed = static_cast<std::uint32_t>(seed) * 1000 + 1;
        options.autoplayReport = [](const std::string&) {
            std::printf("battle\n");
            std::fflush(stdout);
        };
        GameHost host(options);

        std::optional<Clock::time_point> sent;
        engine::Subscription sentWatch =
            MoveToken::TurnSent().Subscribe([&] { sent = Clock::now(); });
        engine::Subscription arrivedWatch = MoveToken::StateArrived().Subscribe([&] {
            if (!sent) return;
            std::printf("turn %.3f\n",
                        std::chrono::duration<double, std::milli>(Clock::now() - *sent).count());
            std::fflush(stdout);
            sent.reset();
        });
        while (host.RunFrame()) {
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        exitCode = 1;
    }
    std::filesystem::remove_all(directory);
    return exitCode;
}

// A game started as a process of its own, its output read through a pipe.
struct Game {
    pid_t pid = -1;
    int output = -1;
    std::string pending;
};

Game StartGame(int seed, bool nullOutput) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::string self = std::filesystem::read_symlink("/proc/self/exe");
    std::string argument = GameArgument;
    std::string seedText = std::to_string(seed);
    std::string output = nullOutput ? "null" : "offscreen";
    char* argv[] = {self.data(), argument.data(), seedText.data(), output.data(), nullptr};
    Game game;
    const int error = posix_spawn(&game.pid, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (error != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error("cannot start a game");
    }
    game.output = pipeEnds[0];
    return game;
}

// Stops the games (they leave as a closed window does, removing their data) and waits for them.
void StopGames(std::vector<Game>& games) {
    for (const Game& game : games)
        kill(game.pid, SIGTERM);
    for (Game& game : games) {
        waitpid(game.pid, nullptr, 0);
        close(game.output);
    }
    games.clear();
}

// Reads what the games have printed, for up to a second; false once every game has ended.
bool ReadGames(std::vector<Game>& games, std::vector<double>& rttMs, int& battles) {
    std::vector<pollfd> fds;
    for (const Game& game : games)
        if (game.output >= 0) fds.push_back({game.output, POLLIN, 0});
    if (fds.empty()) return false;
    if (poll(fds.data(), fds.size(), 1000) <= 0) return true;
    for (const pollfd& fd : fds) {
        if (!(fd.revents & (POLLIN | POLLHUP))) continue;
        Game& game = *std::find_if(games.begin(), games.end(),
                                   [&](const Game& g) { return g.output == fd.fd; });
        char buffer[4096];
        const ssize_t count = read(fd.fd, buffer, sizeof buffer);
        if (count <= 0) {
            close(game.output);
            game.output = -1;
            continue;
        }
        game.pending.append(buffer, static_cast<std::size_t>(count));
        for (std::size_t end; (end = game.pending.find('\n')) != std::string::npos;) {
            const std::string line = game.pending.substr(0, end);
            game.pending.erase(0, end + 1);
            if (line.starts_with("turn ")) rttMs.push_back(std::stod(line.substr(5)));
            if (line == "battle") ++battles;
        }
    }
    return true;
}

// The names a round's figures are printed under.
struct Figures {
    const char* p99;
    const char* p50;
};

// Plays games at once until they have played the turns wanted, and prints the round's
// figures; false when they could not.
bool Round(bool nullOutput, Figures figures) {
    const std::size_t wanted = SmokeRun() ? 1 : 200;
    const int gameCount = Games(nullOutput);
    std::vector<double> rttMs;
    int battles = 0;
    std::vector<Game> games;
    try {
        for (int i = 0; i < gameCount; ++i)
            games.push_back(StartGame(i, nullOutput));
        const auto deadline = Clock::now() + std::chrono::minutes(SmokeRun() ? 1 : 20);
        std::size_t reported = 0;
        while (rttMs.size() < wanted) {
            if (Clock::now() > deadline) throw std::runtime_error("too few turns were played");
            if (!ReadGames(games, rttMs, battles)) throw std::runtime_error("the games stopped");
            // The run takes minutes: what it has so far, now and then.
            if (rttMs.size() >= reported + 50 && rttMs.size() < wanted) {
                reported = rttMs.size() / 50 * 50;
                std::printf("%zu turns: p50 %.1f ms, p99 %.1f ms\n", rttMs.size(),
                            Percentile(rttMs, 0.50), Percentile(rttMs, 0.99));
                std::fflush(stdout);
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        StopGames(games);
        return false;
    }
    StopGames(games);
    std::printf("%zu turns of %d games at once, %s, over %d finished battles\n", rttMs.size(),
                gameCount, nullOutput ? "drawn into one pixel" : "drawn offscreen", battles);
    std::printf("figure %s %.1f ms\n", figures.p99, Percentile(rttMs, 0.99));
    std::printf("figure %s %.1f ms\n", figures.p50, Percentile(rttMs, 0.50));
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == GameArgument)
        return PlayOneGame(std::atoi(argv[2]), std::string(argv[3]) == "null");
    const bool offscreen = Round(false, {"turn_rtt_p99_ms", "turn_rtt_p50_ms"});
    const bool null = Round(true, {"turn_rtt_null_output_p99_ms", "turn_rtt_null_output_p50_ms"});
    return offscreen && null ? 0 : 1;
}
