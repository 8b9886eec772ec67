/*
 * Builds one complete text line per event and appends it to a file. Write stamps the time, passes
 * the service, event name and parameters through AppendEscaped, and adds the tabs, equals signs
 * and final newline itself, so those separators stay unescaped. No file is held open between
 * events: the path is worked out and the file opened anew for each one.
 */
#include "client/services/analytics/EventLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace {

void AppendEscaped(std::string& line, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '\\':
                line += "\\\\";
                break;
            case '\t':
                line += "\\t";
                break;
            case '\n':
                line += "\\n";
                break;
            case '\r':
                line += "\\r";
                break;
            default:
                line += c;
        }
    }
}

// "2024-05-01T12:30:05.123Z".
std::string UtcNow() {
    using namespace std::chrono;
    // One clock reading gives both parts, so the seconds and milliseconds belong to the same
    // instant.
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // 1714566605123 ms since the epoch leaves 123; a remainder of 7 is padded to ".007Z" below.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[32];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03dZ", static_cast<int>(millis));
    return std::string(text, length) + fraction;
}

}  // namespace

EventLog::EventLog(std::string service) : _service(std::move(service)) {}

EventLog::EventLog(std::string service, std::filesystem::path file)
    : _service(std::move(service)), _file(std::move(file)) {}

std::filesystem::path EventLog::File() const {
    return _file ? *_file : engine::Paths::DataDirectory() / FileName;
}

void EventLog::Write(std::string_view event, const Parameters& parameters) const {
    std::string line = UtcNow();
    line += '\t';
    AppendEscaped(line, _service);
    line += '\t';
    AppendEscaped(line, event);
    for (const auto& [key, value] : parameters) {
        line += '\t';
        AppendEscaped(line, key);
        line += '=';
        AppendEscaped(line, value);
    }
    line += '\n';
    const std::filesystem::path file = File();
    // Append mode keeps the earlier events, and binary mode writes the newline untranslated.
    std::ofstream out(file, std::ios::binary | std::ios::app);
    // The flush is part of the test: without it a failed write could surface only when the stream
    // closes, unseen.
    if (!(out << line << std::flush)) engine::Log::Warning("Cannot write " + file.string());
}
