/*
 * Builds the stores, the game service, the protocol and the listening socket as one Parts object,
 * then runs a single event loop on several threads. Each accepted socket becomes a Connection that
 * shares the protocol and the sessions. The first accept is queued before the threads start, and
 * at the end the threads are joined before Parts is destroyed.
 */
#include "server/core/Server.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/strand.hpp>

#include <algorithm>
#include <filesystem>
#include <thread>
#include <vector>

#include "server/core/AccountStore.h"
#include "server/core/Connection.h"
#include "server/core/Database.h"
#include "server/core/Protocol.h"
#include "server/core/Sessions.h"
#include "server/core/TokenStore.h"
#include "server/core/Transaction.h"

namespace server {
namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

std::filesystem::path DatabaseFile(const std::filesystem::path& directory) {
    // SQLite creates a missing database file but not the directories above it.
    std::filesystem::create_directories(directory);
    return directory / "server.db";
}

std::uint32_t CountStart(AccountStore& accounts, Database& db) {
    Transaction transaction(db);
    const std::uint32_t start = accounts.CountStart();
    transaction.Commit();
    return start;
}

std::unique_ptr<IGameService> MakeService(const GameServiceFactory& make,
                                          const ServiceContext& context) {
    return make ? make(context) : nullptr;
}

}  // namespace

// The event loop is built first and destroyed last: every socket and timer needs it, and
// the connections its handlers still hold at the end touch nothing else as they go.
struct Server::Parts {
    // Members are built in the order they are declared below, not in the order of this list. Each
    // one relies on those before it: db reads settings, sessions needs a start number from the
    // database, and protocol takes the finished service.
    Parts(ServerSettings s, const GameServiceFactory& makeService)
        : settings(std::move(s)),
          db(DatabaseFile(settings.DataDirectory)),
          accounts(db),
          sessions(CountStart(accounts, db)),
          tokens(settings.TokenLifetime),
          service(MakeService(makeService, {db, sessions, settings, io})),
          protocol(settings, db, accounts, tokens, sessions, service.get()),
          acceptor(io, {asio::ip::make_address(settings.BindAddress), settings.Port}) {}

    void Accept() {
        // A strand for each socket keeps its handlers from running at the same time, though
        // several threads run the loop.
        acceptor.async_accept(asio::make_strand(io), [this](auto error, tcp::socket socket) {
            // Closing the acceptor ends the chain of accepts; after another error the next accept
            // is still queued.
            if (error == asio::error::operation_aborted) return;
            if (!error) {
                std::make_shared<Connection>(std::move(socket), protocol, sessions,
                                             settings.HoldTime)
                    ->Start();
            }
            Accept();
        });
    }

    asio::io_context io;
    ServerSettings settings;
    Database db;
    AccountStore accounts;
    Sessions sessions;
    TokenStore tokens;
    std::unique_ptr<IGameService> service;
    Protocol protocol;
    tcp::acceptor acceptor;
    // Keeps run() from returning, and the threads from ending, while no handler is pending.
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    std::vector<std::thread> threads;
};

Server::Server(ServerSettings settings, const GameServiceFactory& makeService)
    : _parts(std::make_unique<Parts>(std::move(settings), makeService)) {
    _parts->Accept();
    // A Threads setting of zero or less still gives one thread.
    for (int i = 0; i < std::max(1, _parts->settings.Threads); ++i) {
        _parts->threads.emplace_back([this] { _parts->io.run(); });
    }
}

Server::~Server() {
    // Stopping abandons the handlers still queued. The joins must finish before _parts goes,
    // because a running handler uses its members.
    _parts->io.stop();
    for (std::thread& thread : _parts->threads)
        thread.join();
}

std::uint16_t Server::Port() const {
    // Asks the socket rather than the settings, where the port may be 0.
    return _parts->acceptor.local_endpoint().port();
}

std::string Server::BaseUrl() const {
    return "http://" + _parts->settings.BindAddress + ":" + std::to_string(Port());
}

}  // namespace server
