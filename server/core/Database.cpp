/*
 * Opens or creates the SQLite file and ties callbacks to the fate of transactions. Open makes a
 * missing file through CreateNew, checks it, switches it to write-ahead logging and hands the
 * handle to the constructor, which starts a GroupCommit on the log. Begin, Committed and
 * RolledBack track nesting in _levels, while callbacks gather in _released and _undo. The
 * outermost commit passes the first list to GroupCommit; a rollback runs its part of the second.
 * The lists have no lock of their own, so only the thread holding the database may touch them.
 */
#include "server/core/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "engine/platform/Log.h"

namespace server {
namespace {

// Marks the file as ours in its header, which also makes a new file hold a whole page.
constexpr std::string_view NewFileSql = "PRAGMA application_id = 1447383892;";

std::runtime_error Refused(const std::filesystem::path& file, const std::string& why) {
    return std::runtime_error("cannot use the database " + file.string() + ": " + why +
                              "; it is left as it is");
}

}  // namespace

void Database::Close::operator()(sqlite3* db) const {
    // Statements must be finalized before this: with one left, sqlite3_close answers SQLITE_BUSY
    // and the connection stays open.
    sqlite3_close(db);
}

Database::Database(const std::filesystem::path& file) : _db(Open(file)) {
    const char* log = sqlite3_filename_wal(sqlite3_db_filename(Handle(), "main"));
    _commits = std::make_unique<GroupCommit>(log ? log : file.string() + "-wal");
}

// Members go in reverse order, so GroupCommit makes its last sync and joins its thread before the
// connection closes, which may delete the log.
Database::~Database() = default;

// A file that does not exist yet is made under another name and put in place whole, so that
// a crash while it is made never leaves an empty file behind.
void Database::CreateNew(const std::filesystem::path& file) {
    const std::filesystem::path made = file.string() + ".new";
    // A crash in an earlier run can leave this file behind, and O_EXCL below would then fail.
    std::filesystem::remove(made);
    const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) throw Refused(file, std::string("cannot create it: ") + std::strerror(errno));
    ::close(fd);
    {
        sqlite3* raw = nullptr;
        const int result = sqlite3_open_v2(made.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        std::unique_ptr<sqlite3, Close> db(raw);
        if (result != SQLITE_OK) throw Refused(file, sqlite3_errstr(result));
        Execute(db.get(), NewFileSql);
    }
    std::filesystem::rename(made, file);
    if (const int dir = ::open(file.parent_path().empty() ? "." : file.parent_path().c_str(),
                               O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

std::unique_ptr<sqlite3, Database::Close> Database::Open(const std::filesystem::path& file) {
    std::error_code error;
    // When exists is false with an error set, the lookup itself failed and the file may well be
    // there, so nothing is created.
    if (!std::filesystem::exists(file, error) && !error) CreateNew(file);
    if (error) throw Refused(file, error.message());
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) throw Refused(file, std::strerror(errno));
    if (!S_ISREG(status.st_mode)) throw Refused(file, "it is not a file");
    // SQLite would take an empty file for a new database and so hide the loss of the old one.
    if (status.st_size == 0) throw Refused(file, "it is empty");
    // SQLite can fall back to opening a write-protected file read-only, which would show only at
    // the first write.
    if (::access(file.c_str(), R_OK | W_OK) != 0) throw Refused(file, std::strerror(errno));

    sqlite3* raw = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    std::unique_ptr<sqlite3, Close> db(raw);
    if (result != SQLITE_OK) {
        throw Refused(file, db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(result));
    }
    try {
        // Commits do not wait for the disk here; GroupCommit syncs them.
        Execute(db.get(),
                "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                " PRAGMA foreign_keys=ON;");
        sqlite3_stmt* raw_check = nullptr;
        if (sqlite3_prepare_v2(db.get(), "PRAGMA quick_check(1)", -1, &raw_check, nullptr) !=
            SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db.get()));
        }
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> check(raw_check,
                                                                          &sqlite3_finalize);
        if (sqlite3_step(check.get()) != SQLITE_ROW) {
            throw std::runtime_error(sqlite3_errmsg(db.get()));
        }
        // The text belongs to the statement; the exception below copies it before the statement is
        // finalized.
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (!verdict || std::string_view(verdict) != "ok") {
            throw std::runtime_error(verdict ? verdict : "it cannot be checked");
        }
    } catch (const std::exception& e) {
        throw Refused(file, std::string("it is damaged (") + e.what() + ")");
    }
    return db;
}

void Database::Execute(std::string_view sql) {
    Execute(Handle(), sql);
}

void Database::Execute(sqlite3* db, std::string_view sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string text = error ? error : sqlite3_errmsg(db);
        sqlite3_free(error);
        throw std::runtime_error("SQL failed: " + text);
    }
}

void Database::AfterCommit(std::function<void()> released) {
    if (HeldHere()) {
        _released.push_back(std::move(released));
    } else {
        released();
    }
}

void Database::OnRollback(std::function<void()> undo) {
    // Outside a transaction the step is dropped, since nothing is left that could roll back.
    if (HeldHere()) _undo.push_back(std::move(undo));
}

bool Database::WaitForCommits() {
    return _commits->WaitForAll();
}

void Database::Flush() {
    _commits->Flush();
}

bool Database::HeldHere() const {
    // Other threads may change _owner meanwhile, but never to or from this thread's id, so the
    // answer stays true for the caller.
    return _owner.load() == std::this_thread::get_id();
}

void Database::Begin() {
    // Remembers how long the lists are now: with two callbacks and one undo step queued, an inner
    // level stores {2, 1}, and its rollback cuts the lists back to those lengths.
    _levels.push_back({_released.size(), _undo.size()});
    _owner = std::this_thread::get_id();
}

// An inner commit only drops its mark: its callbacks and undo steps stay listed and share the fate
// of the enclosing level.
void Database::Committed(bool outer) {
    _levels.pop_back();
    if (!outer) return;
    _owner = std::thread::id();
    _undo.clear();
    // Called even with no callbacks, because the commit itself still has to be counted and synced.
    _commits->Committed(std::exchange(_released, {}));
}

// The undoing runs last to first, and after the level is gone, so that what it does to the
// database is a transaction of its own or a part of the enclosing one.
void Database::RolledBack(bool outer) {
    const Level level = _levels.back();
    _levels.pop_back();
    if (outer) _owner = std::thread::id();
    _released.resize(level.Released);
    // Moved out first, because a step may open a transaction and so change _undo and _levels while
    // the loop runs.
    std::vector<std::function<void()>> undo(std::make_move_iterator(_undo.begin() + level.Undo),
                                            std::make_move_iterator(_undo.end()));
    _undo.resize(level.Undo);
    for (auto step = undo.rbegin(); step != undo.rend(); ++step) {
        try {
            (*step)();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("undoing a rolled back change: ") + e.what());
        }
    }
}

}  // namespace server
