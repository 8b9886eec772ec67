/*
 * Tests the database on real files in a temporary directory: how a new file is made, which
 * existing files are refused, and when work tied to a transaction runs. Callbacks given to
 * AfterCommit wait for the outermost commit to be durable, while those given to OnRollback run if
 * their transaction ends without Commit. The tests call Flush before looking at what ran, because
 * releases may come later than Commit itself.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "server/core/Database.h"
#include "server/core/Server.h"
#include "server/core/Statement.h"
#include "server/core/Transaction.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

class DatabaseTest : public ::testing::Test {
protected:
    static void Write(const std::filesystem::path& file, const std::string& bytes) {
        TemporaryDirectory::WriteBytes(file, bytes);
    }

    const TemporaryDirectory Folder;
    // Refers into Folder, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    const std::filesystem::path& Directory = Folder.Path();
};

TEST_F(DatabaseTest, ANewFileIsReadableByItsOwnerAlone) {
    const std::filesystem::path file = Directory / "server.db";
    { server::Database db(file); }
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // The mask keeps only the permission bits; 0600 is read and write for the owner and nothing
    // for group or others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
    EXPECT_NO_THROW(server::Database{file});
}

// Each is refused with the file named, and left as it was.
TEST_F(DatabaseTest, AnEmptyOrDamagedFileIsRefusedNeverTakenAsNew) {
    std::string whole;
    {
        // The inner block closes the database before its bytes are read, and the transaction,
        // declared later, is destroyed before the database it uses.
        const std::filesystem::path file = Directory / "whole.db";
        server::Database db(file);
        server::Transaction transaction(db);
        db.Execute("CREATE TABLE rows (text TEXT)");
        for (int i = 0; i < 200; ++i)
            server::Statement(db, "INSERT INTO rows VALUES (?)")
                .Bind(1, std::string(100, 'r'))
                .Step();
        transaction.Commit();
        // Moves the write-ahead log into the main file, so that the copy read below holds all the
        // rows. It has to follow Commit, as SQLite cannot checkpoint inside an open write
        // transaction.
        db.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    whole = TemporaryDirectory::ReadBytes(Directory / "whole.db");
    // The 200 rows of 100 characters take at least 20000 bytes; the loop below writes up to index
    // 8191 and would overrun a shorter string.
    ASSERT_GT(whole.size(), 8192u);
    std::string badPage = whole;
    // Leaves the first 4196 bytes intact, so the file still starts like a good database and the
    // damage shows only further in.
    for (std::size_t i = 4096 + 100; i < 8192; ++i)
        badPage[i] = static_cast<char>(0xA5);
    const struct {
        std::string Name;
        std::string Bytes;
        std::string Why;
    } cases[] = {
        {"empty", "", "it is empty"},
        {"text", "these are not the tables you are looking for", "it is damaged"},
        {"cut", whole.substr(0, 4096 + 512), "it is damaged"},
        {"bad page", badPage, "it is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::filesystem::path file = Directory / (c.Name + ".db");
        Write(file, c.Bytes);
        try {
            server::Database db(file);
            ADD_FAILURE() << "taken";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.Why), std::string::npos) << message;
        }
        // A refused file keeps its size; above all, the empty one must stay at 0 bytes instead of
        // being given tables.
        EXPECT_EQ(std::filesystem::file_size(file), c.Bytes.size());
    }

    std::filesystem::create_directories(Directory / "folder.db");
    EXPECT_THROW(server::Database(Directory / "folder.db"), std::runtime_error);
}

TEST_F(DatabaseTest, AServerOnADamagedFileDoesNotStart) {
    // The server opens server.db in its data directory, so an empty file there must make the
    // constructor throw, with the path in the message.
    Write(Directory / "server.db", "");
    server::ServerSettings settings;
    settings.DataDirectory = Directory;
    try {
        server::Server server(settings);
        ADD_FAILURE() << "started";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find((Directory / "server.db").string()),
                  std::string::npos);
    }
    EXPECT_EQ(std::filesystem::file_size(Directory / "server.db"), 0u);
}

// Eight threads commit at once: they share syncs, and what each commit releases runs after
// it is durable, in commit order.
TEST_F(DatabaseTest, ConcurrentCommitsShareSyncsAndReleaseInOrder) {
    constexpr int Threads = 8;
    constexpr int Commits = 50;
    server::Database db(Directory / "server.db");
    {
        server::Transaction transaction(db);
        db.Execute("CREATE TABLE rows (n INTEGER)");
        transaction.Commit();
    }
    // Settles the commit that created the table, so its sync is not counted in the difference
    // taken later.
    db.Flush();
    const std::uint64_t syncsBefore = db.Syncs();
    std::mutex mutex;
    std::vector<int> released;
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < Commits; ++i) {
                server::Transaction transaction(db);
                // Drawn inside the transaction, so that the numbers follow the order of commits;
                // drawn before it, two threads could commit in the opposite order to their
                // numbers.
                const int n = next++;
                server::Statement(db, "INSERT INTO rows VALUES (?)").Bind(1, n).Step();
                // Takes n by value because the callback can run after this pass of the loop has
                // ended. What it holds by reference outlives the Flush below.
                db.AfterCommit([&, n] {
                    std::lock_guard lock(mutex);
                    released.push_back(n);
                });
                transaction.Commit();
            }
            EXPECT_TRUE(db.WaitForCommits());
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    db.Flush();

    // There are 8 * 50 = 400 commits, so fewer than 400 syncs means at least one sync served
    // several commits.
    EXPECT_LT(db.Syncs() - syncsBefore, std::uint64_t{Threads * Commits});
    ASSERT_EQ(released.size(), std::size_t{Threads * Commits});
    for (std::size_t i = 0; i < released.size(); ++i)
        EXPECT_EQ(released[i], static_cast<int>(i));
}

TEST_F(DatabaseTest, WhatARolledBackTransactionReleasesNeverRunsAndItsUndoingDoes) {
    server::Database db(Directory / "server.db");
    std::vector<std::string> ran;
    {
        server::Transaction outer(db);
        db.AfterCommit([&] { ran.push_back("kept"); });
        {
            // Ends without Commit inside the open outer transaction: its release is dropped and
            // its undoing runs, while the outer one can still commit.
            server::Transaction inner(db);
            db.AfterCommit([&] { ran.push_back("rolled back"); });
            db.OnRollback([&] { ran.push_back("undo inner"); });
        }
        db.OnRollback([&] { ran.push_back("never: committed"); });
        outer.Commit();
    }
    db.Flush();
    {
        server::Transaction lost(db);
        db.AfterCommit([&] { ran.push_back("lost"); });
        db.OnRollback([&] { ran.push_back("undo outer"); });
    }
    db.Flush();
    // "undo inner" comes first because the inner rollback happens before the outer commit releases
    // "kept"; "undo outer" follows from the second, uncommitted transaction.
    EXPECT_EQ(ran, (std::vector<std::string>{"undo inner", "kept", "undo outer"}));
}

}  // namespace
