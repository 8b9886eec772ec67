// Feeds any request, under any name, to the game service through the packet endpoint's own
// rules, as one signed-in player of a server on a scratch database. The first line of the
// input is the request's name, the rest its body. Nothing may crash, and after each request
// the database must still open and pass its check. The battles' timers run between
// requests, with a bot that joins and moves at once and a turn clock of milliseconds.
#include <unistd.h>

#include <boost/asio/io_context.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/Log.h"
#include "protocol/json/Json.h"
#include "protocol/records/RegisterData.h"
#include "server/core/AccountStore.h"
#include "server/core/Database.h"
#include "server/core/Protocol.h"
#include "server/core/ServerSettings.h"
#include "server/core/Sessions.h"
#include "server/core/TokenStore.h"
#include "server/game/GameService.h"

namespace {

namespace http = boost::beast::http;
using namespace std::chrono_literals;

// A folder that goes with everything in it when the run ends.
struct Folder {
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// Every part of a server except its sockets, on a database of its own.
struct Scratch {
    Scratch()
        : folder{MakeDirectory()},
          directory(folder.path),
          settings(Settings(directory)),
          db(directory / "server.db"),
          accounts(db),
          sessions(0, &db),
          tokens(settings.TokenLifetime),
          service(server::GameService::Factory(Game())({db, sessions, settings, io})),
          protocol(settings, db, accounts, tokens, sessions, service.get()) {
        http::request<http::string_body> request{http::verb::post, "/register", 11};
        auto outcome = protocol.Handle(request, "127.0.0.1");
        const server::HttpResponse answer = std::get<server::Protocol::SlowAnswer>(outcome)();
        RegisterData data;
        if (!Json<RegisterData>::Read(answer.body(), data).Ok()) std::abort();
        login = data.ClientId;
        token = data.Token;
    }

    static std::filesystem::path MakeDirectory() {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("vestrik-fuzz-" + std::to_string(getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        return path;
    }

    static server::ServerSettings Settings(const std::filesystem::path& directory) {
        server::ServerSettings settings;
        settings.DataDirectory = directory;
        settings.PasswordCost = 4;
        settings.Seed = 3;
        return settings;
    }

    static server::GameSettings Game() {
        server::GameSettings game;
        game.Battles.Estimate = 0ms;
        game.Battles.BotJoinDelay = 0ms;
        game.Battles.BotThinkDelay = 0ms;
        game.Battles.TurnSeconds = 2;
        game.Battles.TurnSecond = 1ms;
        return game;
    }

    // Runs the request as the packet endpoint does, then the timers that are due, and takes
    // every notification that came of it.
    void Run(std::string_view name, std::string_view body) {
        http::request<http::string_body> request{http::verb::post, "/packet", 11};
        request.set("Token", token);
        request.set("Client-Id", login);
        request.set("Last", std::to_string(last));
        request.set("Id", std::to_string(++id));
        request.set("Request", boost::beast::string_view(name.data(), name.size()));
        request.body() = body;
        try {
            protocol.Handle(request, "127.0.0.1");
        } catch (const std::exception&) {
            // Answered 500, as a connection does.
        }
        io.restart();
        io.poll();
        db.Flush();
        while (const auto next = sessions.Next(login, last))
            last = next->Id;
        sessions.Acknowledge(login, last);
    }

    const Folder folder;
    boost::asio::io_context io;
    const std::filesystem::path directory;
    const server::ServerSettings settings;
    server::Database db;
    server::AccountStore accounts;
    server::Sessions sessions;
    server::TokenStore tokens;
    std::unique_ptr<server::IGameService> service;
    server::Protocol protocol;
    std::string login;
    std::string token;
    std::uint64_t id = 0;
    std::uint64_t last = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetMinimumLevel(engine::Log::Level::Error);
        return true;
    }();
    (void)quiet;
    static Scratch scratch;

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t end = input.find('\n');
    const std::string_view name = input.substr(0, end);
    const std::string_view body = end == std::string_view::npos ? "" : input.substr(end + 1);
    scratch.Run(name, body);

    // Opening checks the whole file.
    server::Database again(scratch.directory / "server.db");
    return 0;
}
