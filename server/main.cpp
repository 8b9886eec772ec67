// vestrik-server: the game server as a program of its own, so that clients in other
// processes or on other machines can play each other. Runs until SIGINT or SIGTERM.

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "protocol/replay/Replay.h"
#include "server/core/Server.h"
#include "server/game/GameService.h"
#include "server/game/lobby/DesignDatabase.h"
#include "server/game/rules/BotBattle.h"

namespace {

// Fractions of a millisecond are cut off: 1.5 gives 1500 ms and 0.0004 gives 0.
std::chrono::milliseconds Milliseconds(double seconds) {
    return std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000));
}

double Seconds(std::chrono::milliseconds time) {
    return std::chrono::duration<double>(time).count();
}

// Plays the seed's bot battle on the embedded design database and writes it as a recorded
// battle.
int RecordBotBattle(std::uint64_t seed, const std::string& file) {
    // Exceptions end here as a message and exit status 1, among them the one Play throws when too
    // few tokens are open.
    try {
        const server::DesignDatabase design = server::DesignDatabase::Embedded();
        server::BotBattle battle = server::BotBattle::Play(seed, design.Data().Tokens);
        Replay replay;
        replay.Header = battle.Header;
        replay.States = std::move(battle.States);
        if (!replay.Save(file)) {
            std::fprintf(stderr, "vestrik-server: cannot write %s\n", file.c_str());
            return 1;
        }
        std::printf("Recorded %zu states of battle %s in %s\n", replay.States.size(),
                    replay.Header.GameId.c_str(), file.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vestrik-server: %s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace

// Reads the options, then either records one bot battle and exits, or serves until a signal comes.
// The status is 1 when the work itself fails and 2 for a bad seed or a missing --data; a parse
// that ends the program sets its own.
int main(int argc, char** argv) {
    server::ServerSettings settings;
    server::GameSettings game;
    double holdSeconds = 10;
    double tokenHours = 24;
    // These start from the defaults in GameSettings, so the help text shows them and they stay in
    // force when an option is left out. As doubles they accept fractions of a second.
    double estimateSeconds = Seconds(game.Battles.Estimate);
    double botJoinSeconds = Seconds(game.Battles.BotJoinDelay);
    double botThinkSeconds = Seconds(game.Battles.BotThinkDelay);

    CLI::App app{"The vestrik game server"};
    std::vector<std::string> record;
    auto* recordOption =
        app.add_option("--record-bot-battle", record,
                       "write the bot-against-bot battle of SEED to FILE as a recorded battle, "
                       "and exit")
            ->type_name("SEED FILE")
            ->expected(2);
    app.add_option("--port", settings.Port, "TCP port to listen on; 0 picks a free one");
    app.add_option("--bind", settings.BindAddress, "address to listen on")->capture_default_str();
    // Not marked as required, since a recording runs without it; server mode asks for it after the
    // parse.
    app.add_option("--data", settings.DataDirectory, "folder of the server's database")
        ->excludes(recordOption);
    app.add_option("--seed", settings.Seed, "seed of the game's random choices")
        ->capture_default_str();
    app.add_option("--hold-seconds", holdSeconds, "how long a poll waits for a notification")
        ->capture_default_str()
        ->check(CLI::Range(0.0, 3600.0));
    app.add_option("--token-hours", tokenHours, "how long a sign-in stays valid")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    app.add_option("--threads", settings.Threads, "threads serving the connections")
        ->capture_default_str()
        ->check(CLI::Range(1, 256));
    app.add_option("--turn-seconds", game.Battles.TurnSeconds, "time limit of a battle's turn")
        ->capture_default_str()
        ->check(CLI::Range(1, 3600));
    app.add_option("--estimate-seconds", estimateSeconds,
                   "matchmaking wait announced to a searching player")
        ->capture_default_str()
        ->check(CLI::Range(0.0, 3600.0));
    app.add_option("--bot-join-seconds", botJoinSeconds,
                   "how long after the estimate a lone searching player gets the bot")
        ->capture_default_str()
        ->check(CLI::Range(0.0, 3600.0));
    app.add_option("--bot-think-seconds", botThinkSeconds, "how long the bot waits before it moves")
        ->capture_default_str()
        ->check(CLI::Range(0.0, 3600.0));
    app.add_option("--receipt-key", game.ReceiptKey,
                   "key of the test store whose receipts pay for real-money products")
        ->capture_default_str();
    app.add_flag("--tutorial-completed", game.TutorialCompleted,
                 "new users start with the battle tutorial completed");
    // The bound variables hold the command line's values only from here on. The macro returns from
    // main itself on a parse error or after printing the help.
    CLI11_PARSE(app, argc, argv);
    // True when the option was given. It is handled before the --data check because the two
    // options exclude each other.
    if (*recordOption) {
        std::uint64_t seed = 0;
        // SEED and FILE share one option and arrive as text, so the seed is converted here.
        if (!CLI::detail::lexical_cast(record[0], seed)) {
            std::fprintf(stderr, "vestrik-server: the seed must be a whole number\n");
            return 2;
        }
        return RecordBotBattle(seed, record[1]);
    }
    if (settings.DataDirectory.empty()) {
        std::fprintf(stderr, "vestrik-server: --data is required\n");
        return 2;
    }
    settings.HoldTime = Milliseconds(holdSeconds);
    // 24 hours become 86400 seconds and then 86400000 ms.
    settings.TokenLifetime = Milliseconds(tokenHours * 3600);
    game.Battles.Estimate = Milliseconds(estimateSeconds);
    game.Battles.BotJoinDelay = Milliseconds(botJoinSeconds);
    game.Battles.BotThinkDelay = Milliseconds(botThinkSeconds);

    // Blocked before the server starts its threads, so only sigwait below sees them.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    // Threads inherit the mask of the thread that creates them. A signal that comes before sigwait
    // is reached stays pending and ends the wait at once.
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    try {
        server::Server gameServer(settings, server::GameService::Factory(game));
        std::printf("Listening on %s\n", gameServer.BaseUrl().c_str());
        // Output to a pipe or file is buffered, so without the flush a process waiting for this
        // line might not see it while the server runs.
        std::fflush(stdout);
        int signal = 0;
        // The main thread sleeps here for the whole run. Either signal ends the wait, and
        // gameServer is destroyed as the block is left.
        sigwait(&stop, &signal);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vestrik-server: %s\n", e.what());
        return 1;
    }
    return 0;
}
