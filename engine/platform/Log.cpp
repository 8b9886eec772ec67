/*
 * Formats each message once and sends it to stderr, the file if one is open and the sink if one is
 * set. All three happen under one mutex, so lines from different threads neither mix nor change
 * order between the outputs. The level check comes before the lock and the formatting, which keeps
 * dropped messages cheap.
 */
#include "engine/platform/Log.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>
#include <string>

namespace engine {

namespace {

struct LogState {
    // Guards `file` and `sink`; the minimum level is atomic because Write reads it without the
    // lock.
    std::mutex mutex;
    std::atomic<Log::Level> minimumLevel = Log::Level::Info;
    std::ofstream file;
    Log::Sink sink;
};

LogState& State() {
    // Never destroyed, so threads and static destructors can still log during exit.
    static LogState& state = *new LogState;
    return state;
}

std::string_view LevelName(Log::Level level) {
    switch (level) {
        case Log::Level::Debug:
            return "Debug";
        case Log::Level::Info:
            return "Info";
        case Log::Level::Warning:
            return "Warning";
        case Log::Level::Error:
            return "Error";
    }
    return "?";
}

std::string FormatLine(Log::Level level, std::string_view text) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm local{};
    ::localtime_r(&seconds, &local);
    char stamp[40];
    // The length leaves out the terminating zero, so the milliseconds are written over it: 19
    // characters of date and time, then ".567".
    const size_t length = std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(stamp + length, sizeof stamp - length, ".%03d", static_cast<int>(milliseconds));

    std::string line = stamp;
    line += " [";
    line += LevelName(level);
    line += "] ";
    line += text;
    line += '\n';
    return line;
}

}  // namespace

void Log::Write(Level level, std::string_view text) {
    LogState& state = State();
    if (level < state.minimumLevel) return;
    const std::string line = FormatLine(level, text);
    std::lock_guard lock(state.mutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    // Flushed line by line, so that a crash just afterwards does not lose the line in the stream's
    // buffer.
    if (state.file.is_open()) state.file.write(line.data(), std::ssize(line)).flush();
    // The sink gets the bare text, without time and level in it. It runs with the mutex held, so a
    // sink that logged would lock the same mutex again.
    if (state.sink) state.sink(level, text);
}

Log::Level Log::MinimumLevel() {
    return State().minimumLevel;
}

void Log::SetMinimumLevel(Level level) {
    State().minimumLevel = level;
}

bool Log::SetFile(const std::filesystem::path& path) {
    LogState& state = State();
    {
        // The block releases the lock before Error is called below, since Write takes the same
        // mutex.
        std::lock_guard lock(state.mutex);
        state.file.close();
        if (path.empty()) return true;
        state.file.open(path, std::ios::app | std::ios::binary);
        if (state.file.is_open()) return true;
    }
    Error("Cannot open the log file " + path.string());
    return false;
}

Log::Sink Log::SetSink(Sink sink) {
    LogState& state = State();
    // Write calls the sink under this lock, so once SetSink returns, no thread is still inside the
    // old one.
    std::lock_guard lock(state.mutex);
    std::swap(state.sink, sink);
    return sink;
}

}  // namespace engine
