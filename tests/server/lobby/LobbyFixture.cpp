/*
 * Builds and drives the lobby service that the tests talk to. The database and the queues are made
 * once, while the service on top of them can be replaced at will. Stored and Edit go around the
 * service and work on the database directly, each in its own transaction.
 */
#include "tests/server/lobby/LobbyFixture.h"

#include <stdexcept>

#include "protocol/packets/lobby/RequestUserStatus.h"
#include "server/core/Transaction.h"
#include "server/game/lobby/UserStore.h"

LobbyFixture::LobbyFixture() {
    Db = std::make_unique<server::Database>(Directory / "server.db");
    Queues = std::make_unique<server::Sessions>(0);
    Restart();
}

LobbyFixture::~LobbyFixture() {
    // The service refers to the database, so it has to go first.
    Service.reset();
    Db.reset();
}

server::LobbySettings LobbyFixture::Settings() {
    server::LobbySettings settings;
    // Reads the member at each call, so a test that changes Now moves the service's clock at once.
    settings.Now = [this] { return Now; };
    // A fixed seed makes the random draws the same in each run.
    settings.Seed = 7;
    settings.ReceiptKey = ReceiptKey;
    return settings;
}

void LobbyFixture::Restart() {
    // The old service is gone before the new one is built, so two never share the database.
    Service.reset();
    Service = std::make_unique<server::LobbyService>(
        *Db, *Queues, Settings(), [this](const std::string&) { return RunningGame; });
}

LobbyFixture::Notifications LobbyFixture::Take(const std::string& login) {
    Notifications taken;
    while (const auto next = Queues->Next(login, 0)) {
        Queues->Acknowledge(login, next->Id);
        taken.push_back(*next);
    }
    return taken;
}

std::vector<std::string> LobbyFixture::Names(const Notifications& notifications) {
    std::vector<std::string> names;
    for (const auto& notification : notifications)
        names.push_back(notification.Name);
    return names;
}

void LobbyFixture::Join(const std::string& login) {
    Send(login, RequestUserStatus{});
}

server::LobbyUser LobbyFixture::Stored(const std::string& login) {
    // Nothing is written here, so the transaction ends without a commit.
    server::Transaction transaction(*Db);
    auto user = server::UserStore(*Db).Load(login);
    if (!user) throw std::logic_error("no lobby data of " + login);
    return *user;
}

void LobbyFixture::Edit(const std::string& login,
                        const std::function<void(server::LobbyUser&)>& change) {
    server::Transaction transaction(*Db);
    server::UserStore store(*Db);
    auto user = store.Load(login);
    if (!user) throw std::logic_error("no lobby data of " + login);
    // If the change throws, neither Save nor Commit is reached.
    change(*user);
    store.Save(login, *user);
    transaction.Commit();
}

const LdbToken& LobbyFixture::Token(const std::string& id) const {
    const LdbToken* token = Service->Design().FindToken(id);
    if (!token) throw std::logic_error("no token " + id);
    return *token;
}
