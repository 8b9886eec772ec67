#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {

// Collects the log's lines while it lives, for tests that check what was logged, or that a
// secret never was. The sink set before it is put back when it goes away.
class LogCapture {
public:
    struct Line {
        Log::Level level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    // How many captured lines contain the fragment anywhere in their text.
    int Count(std::string_view fragment) const;

private:
    mutable std::mutex _mutex;
    std::vector<Line> _lines;
    Log::Sink _previous;
};

}  // namespace engine
