/*
 * Answers, stores or fails requests by their name, so that tests can watch what the server does
 * with each outcome. Bodies go to the database and follow its transactions, while the call counts
 * and the failed flag live in memory under the mutex and are not undone by a rollback.
 */
#include "tests/server/EchoService.h"

#include <stdexcept>
#include <utility>

#include "server/core/Database.h"
#include "server/core/Sessions.h"
#include "server/core/Statement.h"
#include "server/core/Transaction.h"

EchoService::EchoService(const server::ServiceContext& context) : Context(context) {
    server::Transaction transaction(Context.Db);
    Context.Db.Execute("CREATE TABLE IF NOT EXISTS echo_writes (body TEXT NOT NULL)");
    transaction.Commit();
}

void EchoService::OnRequest(const std::string& login, std::uint64_t, std::string_view requestName,
                            std::string_view body) {
    {
        std::lock_guard lock(_mutex);
        // Counted before the request is carried out, so a request that throws counts too.
        ++_calls[std::string(requestName)];
    }
    if (requestName == "RequestEcho") {
        Context.Notifications.Push(login, "NotificationEcho", std::string(body));
    } else if (requestName == "RequestWrite" || requestName == "RequestFail") {
        // A transaction of its own, as game code shared with timers would open: it becomes a
        // part of the request's transaction.
        server::Transaction transaction(Context.Db);
        server::Statement(Context.Db, "INSERT INTO echo_writes (body) VALUES (?)")
            .Bind(1, body)
            .Step();
        transaction.Commit();
        std::lock_guard lock(_mutex);
        // The exchange returns the old flag, so only the first RequestFail throws. By then the
        // inner transaction is committed, and undoing the insert is up to the request's outer one.
        if (requestName == "RequestFail" && !std::exchange(_failed, true)) {
            throw std::runtime_error("failing on purpose");
        }
    }
}

int EchoService::Calls(const std::string& requestName) {
    std::lock_guard lock(_mutex);
    // A name that was never requested gets an entry of 0.
    return _calls[requestName];
}

std::string EchoService::Stored() {
    server::Transaction transaction(Context.Db);
    server::Statement select(Context.Db, "SELECT body FROM echo_writes ORDER BY rowid");
    std::string joined;
    while (select.Step())
        joined += (joined.empty() ? "" : ",") + select.Text(0);
    return joined;
}
