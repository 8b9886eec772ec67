/*
 * Runs the game service without HTTP: requests are calls on the test's thread, while timers run on
 * a second one. Start builds the io_context, the service and the thread, and Stop takes them down;
 * the database and the sessions stay, so a restart continues with them. Notifications move from
 * the sessions' queue into an inbox per login, where Next and During look for them.
 */
#include "tests/server/battle/BattleFixture.h"

#include <boost/asio/executor_work_guard.hpp>

#include "protocol/model/GameType.h"
#include "protocol/packets/game/NotificationUserGameChanged.h"
#include "protocol/packets/lobby/RequestFindGame.h"

BattleFixture::BattleFixture() {
    _db = std::make_unique<server::Database>(_directory.Path() / "server.db");
    _sessions = std::make_unique<server::Sessions>(0);
    _serverSettings.Seed = 11;
}

BattleFixture::~BattleFixture() {
    Stop();
    _db.reset();
}

server::GameSettings BattleFixture::FastSettings() {
    server::GameSettings settings;
    settings.Battles.Estimate = std::chrono::seconds(60);
    settings.Battles.BotJoinDelay = std::chrono::milliseconds(20);
    settings.Battles.BotThinkDelay = std::chrono::milliseconds(5);
    return settings;
}

void BattleFixture::Start(server::GameSettings settings) {
    _io = std::make_unique<boost::asio::io_context>();
    _service = std::make_unique<server::GameService>(
        server::ServiceContext{*_db, *_sessions, _serverSettings, *_io}, std::move(settings));
    _timers = std::thread([io = _io.get()] {
        // Without the guard, run() would return as soon as no timer was pending, and later ones
        // would never fire.
        const auto work = boost::asio::make_work_guard(*io);
        io->run();
    });
}

void BattleFixture::Stop() {
    // Lets the destructor call this after a test has already stopped the service.
    if (!_service) return;
    _io->stop();
    // The thread must end before the service goes, or a timer could still call into it. The
    // io_context goes last, as the service was given a reference to it.
    _timers.join();
    _service.reset();
    _io.reset();
}

std::vector<std::string> BattleFixture::During(const std::string& login,
                                               std::chrono::milliseconds time) {
    std::this_thread::sleep_for(time);
    Fetch(login);
    return _inboxes[login].TakeNames();
}

BattleFixture::Pair BattleFixture::Match() {
    Pair pair{"alice", "bob", {}};
    Send(pair.A, RequestFindGame{GameType::Normal});
    Send(pair.B, RequestFindGame{GameType::Normal});
    pair.GameId = Next<NotificationUserGameChanged>(pair.A).GameId;
    EXPECT_EQ(Next<NotificationUserGameChanged>(pair.B).GameId, pair.GameId);
    return pair;
}

// Acknowledges each notification as it is taken, so the inbox holds the only copy.
void BattleFixture::Fetch(const std::string& login) {
    std::uint64_t& last = _lastIds[login];
    while (auto next = _sessions->Next(login, last)) {
        last = next->Id;
        _sessions->Acknowledge(login, last);
        _inboxes[login].Add(std::move(*next));
    }
}
