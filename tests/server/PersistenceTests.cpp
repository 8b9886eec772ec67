/*
 * Checks what the database keeps across a restart, after a request that throws, and when
 * transactions are nested. The first two tests go through the HTTP protocol and compare the
 * handler's call count, kept in memory, with the bodies it stored in the database. The last one
 * works on a database file directly, without a server.
 */
#include <gtest/gtest.h>

#include "protocol/json/Json.h"
#include "protocol/records/AuthData.h"
#include "server/core/Database.h"
#include "server/core/Statement.h"
#include "server/core/Transaction.h"
#include "tests/server/ServerFixture.h"

namespace {

class PersistenceTest : public ServerFixture {
protected:
    // Returns the same login with a fresh token. Failures are recorded with EXPECT, as gtest's
    // ASSERT macros cannot be used in a function that returns a value.
    Login SignIn(const Login& login) {
        const HttpBatch::Answer answer =
            HttpBatch::Post(Url("auth"), {}, Credentials(login.ClientId, login.Password));
        AuthData auth;
        EXPECT_EQ(answer.Status, 200);
        EXPECT_TRUE(Json<AuthData>::Read(answer.Body, auth).Ok()) << answer.Body;
        return {login.ClientId, login.Password, auth.Token};
    }
};

TEST_F(PersistenceTest, AccountsAndProcessedIdsSurviveARestart) {
    StartServer();
    const Login registered = Register();
    const std::uint64_t firstNotification =
        std::stoull(Send(registered, 0, 1, "RequestEcho", "{}").Header("Id").value_or("0"));
    EXPECT_EQ(Send(registered, firstNotification, 2, "RequestWrite", "before").Status, 200);

    StopServer();
    StartServer();
    // Tokens do not outlive the server, but accounts do: a wrong password gets 403, where an
    // unknown ClientId would get 401.
    EXPECT_EQ(Poll(registered, 0).Status, 403);
    EXPECT_EQ(HttpBatch::Post(Url("auth"), {}, Credentials(registered.ClientId, "wrong")).Status,
              403);
    const Login login = SignIn(registered);

    // Id 2 was processed before the restart, so it is confirmed again without running, and "after"
    // is not stored.
    const HttpBatch::Answer repeat = Send(login, 0, 2, "RequestWrite", "after");
    EXPECT_EQ(repeat.Header("Last"), "2");
    // The restart made a new EchoService, whose counts begin at zero.
    EXPECT_EQ(Service().Calls("RequestWrite"), 0);
    EXPECT_EQ(Service().Stored(), "before");

    const HttpBatch::Answer next = Send(login, 0, 3, "RequestEcho", "{}");
    EXPECT_EQ(next.Header("Last"), "3");
    EXPECT_GT(std::stoull(next.Header("Id").value_or("0")), firstNotification);
}

TEST_F(PersistenceTest, AFailedRequestChangesNothingAndRunsAgainWhenResent) {
    StartServer();
    const Login login = Register();
    const HttpBatch::Answer failed = Send(login, 0, 1, "RequestFail", "first");
    EXPECT_EQ(failed.Status, 500);
    // The body was stored before the throw, so an empty table shows the rollback.
    EXPECT_EQ(Service().Stored(), "");

    const HttpBatch::Answer resent = Send(login, 0, 1, "RequestFail", "second");
    EXPECT_EQ(resent.Status, 200);
    EXPECT_EQ(resent.Header("Last"), "1");
    EXPECT_EQ(Service().Stored(), "second");
    // The count is a plain member and is not rolled back, so both runs show.
    EXPECT_EQ(Service().Calls("RequestFail"), 2);
}

// Inner transactions go or stay with the outer one; the outer one decides.
TEST_F(PersistenceTest, NestedTransactionsBelongToTheOuterOne) {
    std::filesystem::create_directories(DataDirectory);
    server::Database db(DataDirectory / "nested.db");
    db.Execute("CREATE TABLE rows (name TEXT)");
    const auto insert = [&](std::string_view name) {
        server::Statement(db, "INSERT INTO rows (name) VALUES (?)").Bind(1, name).Step();
    };
    const auto rows = [&] {
        server::Transaction transaction(db);
        server::Statement select(db, "SELECT name FROM rows ORDER BY rowid");
        std::string names;
        while (select.Step())
            names += select.Text(0) + ";";
        return names;
    };

    {
        server::Transaction outer(db);
        insert("outer");
        {
            server::Transaction rolledBack(db);
            insert("rolled back");
        }
        {
            server::Transaction kept(db);
            insert("kept");
            kept.Commit();
        }
        outer.Commit();
    }
    {
        // Neither commit nor rollback is called on the outer one: it ends with the block, after
        // the inner one, and takes the committed row with it.
        server::Transaction outer(db);
        server::Transaction inner(db);
        insert("lost with the outer one");
        inner.Commit();
    }
    EXPECT_EQ(rows(), "outer;kept;");
}

}  // namespace
