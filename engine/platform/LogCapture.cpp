/*
 * Puts a sink into the log that copies each line into a list. The list has its own mutex because
 * Lines and Count read it without holding the log's.
 */
#include "engine/platform/LogCapture.h"

#include <algorithm>

namespace engine {

LogCapture::LogCapture() {
    _previous = Log::SetSink([this](Log::Level level, std::string_view text) {
        std::lock_guard lock(_mutex);
        _lines.push_back({level, std::string(text)});
    });
}

// SetSink waits for a running sink call, so the lambda no longer uses `this` when the members go.
// Nested captures must end in reverse order, as each puts back the sink it found.
LogCapture::~LogCapture() {
    Log::SetSink(std::move(_previous));
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

int LogCapture::Count(std::string_view fragment) const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [&](const Line& line) {
        return line.text.find(fragment) != std::string::npos;
    }));
}

}  // namespace engine
