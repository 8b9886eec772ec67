/*
 * Builds the server's parts in dependency order and runs them. A group of threads drives one event
 * loop that accepts connections and serves them, while a separate pool takes the slow answers, so
 * that hashing does not hold up the loop. Each accepted socket gets its own strand and Connection,
 * after which the next accept is started. Shutdown runs the other way: the loop stops, both groups
 * of threads are joined, and the last commits are flushed while the sessions still exist.
 */
#include "server/core/Server.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>

#include <algorithm>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/platform/Allocator.h"
#include "engine/platform/Log.h"
#include "server/core/AccountStore.h"
#include "server/core/Backoff.h"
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

using namespace std::chrono_literals;

std::filesystem::path DatabaseFile(const std::filesystem::path& directory) {
    // SQLite creates files but not folders, so the folder has to be there first.
    std::filesystem::create_directories(directory);
    return directory / "server.db";
}

// Called while Parts is being built, because Sessions needs the number in its constructor.
std::uint32_t CountStart(AccountStore& accounts, Database& db) {
    Transaction transaction(db);
    const std::uint32_t start = accounts.CountStart();
    transaction.Commit();
    return start;
}

std::unique_ptr<IGameService> MakeService(const GameServiceFactory& make,
                                          const ServiceContext& context) {
    // An empty factory is allowed and gives no service; Protocol then only records request ids.
    return make ? make(context) : nullptr;
}

}  // namespace

// The event loop is built first and destroyed last: every socket and timer needs it, and
// the connections its handlers still hold at the end touch nothing else as they go.
//
// A failed accept (most often: no descriptor left) is tried again after a pause that grows
// from 10 ms to 1 s, so that the loop does not spin while the limit lasts.
struct Server::Parts {
    // Members are initialized in the order they are declared, not the order written here, so keep
    // settings before db, and db and accounts before sessions. The lambda given to sessions uses
    // tokens, which is built after it, so it must not be called during construction.
    Parts(ServerSettings s, const GameServiceFactory& makeService)
        : settings(std::move(s)),
          db(DatabaseFile(settings.DataDirectory)),
          accounts(db),
          sessions(CountStart(accounts, db), &db, settings.Queue,
                   [this](const std::string& login) { tokens.Revoke(login); }),
          tokens(settings.TokenLifetime),
          service(MakeService(makeService, {db, sessions, settings, io})),
          protocol(settings, db, accounts, tokens, sessions, service.get()),
          slowWork(static_cast<std::size_t>(std::max(1, settings.HashingThreads))),
          acceptor(io, {asio::ip::make_address(settings.BindAddress), settings.Port}),
          acceptPause(io) {}

    // At most one accept or pause is outstanding, since each call comes from the end of the one
    // before; the acceptor and the backoff therefore need no lock, though several threads run the
    // loop.
    void Accept() {
        acceptor.async_accept(asio::make_strand(io), [this](auto error, tcp::socket socket) {
            if (error == asio::error::operation_aborted) return;
            if (error) {
                const std::chrono::milliseconds pause = acceptBackoff.Next();
                engine::Log::Warning("cannot accept a connection: " + error.message() +
                                     "; trying again in " + std::to_string(pause.count()) + " ms");
                acceptPause.expires_after(pause);
                // A cancelled wait arrives with an error set and ends the chain.
                acceptPause.async_wait([this](auto waited) {
                    if (!waited) Accept();
                });
                return;
            }
            acceptBackoff.Reset();
            // Parts keeps no pointer to the connection: it lives as long as its own pending
            // handlers hold it.
            std::make_shared<Connection>(std::move(socket), protocol, sessions, slowWork,
                                         settings.HoldTime)
                ->Start();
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
    asio::thread_pool slowWork;
    tcp::acceptor acceptor;
    asio::steady_timer acceptPause;
    Backoff acceptBackoff{10ms, 1s};
    // Keeps run() from returning, and its threads from ending, when no handler is pending.
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    std::vector<std::thread> threads;
};

Server::Server(ServerSettings settings, const GameServiceFactory& makeService) {
    engine::Allocator::ReturnLargeBlocks();
    _parts = std::make_unique<Parts>(std::move(settings), makeService);
    _parts->Accept();
    // At least one thread, even for a setting of 0 or less. The first accept is already queued, so
    // run() finds work at once.
    for (int i = 0; i < std::max(1, _parts->settings.Threads); ++i) {
        _parts->threads.emplace_back([this] { _parts->io.run(); });
    }
}

// What the last commits release still reaches the sessions before they go.
Server::~Server() {
    // Handlers still queued are dropped, not run. Only after the loop's threads are joined can no
    // new slow work arrive, so the pool is joined second and the database, which its jobs use, is
    // flushed last.
    _parts->io.stop();
    for (std::thread& thread : _parts->threads)
        thread.join();
    _parts->slowWork.join();
    _parts->db.Flush();
}

std::uint16_t Server::Port() const {
    // Asked from the socket, because with port 0 in the settings the system picks a free one.
    return _parts->acceptor.local_endpoint().port();
}

std::string Server::BaseUrl() const {
    return "http://" + _parts->settings.BindAddress + ":" + std::to_string(Port());
}

}  // namespace server
